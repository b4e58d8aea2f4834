/*
 * Runs one audio source for one key at a time. `Start` marks the channel busy, and only `Stop`
 * frees it again. Music loops until somebody stops it, while a sound may stop itself from a
 * coroutine.
 */
#include "framework/audio/audio_channel.h"

#include "engine/audio/audio_source.h"

namespace Framework {

bool AudioChannel::IsMute() const {
    return Source->muted();
}

void AudioChannel::SetMute(bool mute) {
    Source->SetMuted(mute);
}

void AudioChannel::Start(std::string_view clip, float volume, float delay, bool loop) {
    IsPlay = true;
    Source->SetClip(clip);
    Source->SetVolume(volume);
    Source->SetLoop(loop);
    Source->Play(delay);
}

void AudioChannel::Stop() {
    IsPlay = false;
    Source->Stop();
    // Ends a wait still pending in `Play` or `PlayLoop`, which would otherwise stop whatever this
    // channel plays next.
    StopAllRoutines();
}

void MusicChannel::Play(EMusic musicKey, std::string_view clip, float volume, float delay) {
    MusicKey = musicKey;
    Start(clip, volume, delay, true);
}

Routine SoundChannel::Play(ESound soundKey, std::string clip, float volume, float delay) {
    SoundKey = soundKey;
    Start(clip, volume, delay, false);
    do {
        co_await NextFrame();
    } while (Source->playing());
    Stop();
}

Routine SoundChannel::PlayLoop(ESound soundKey, std::string clip, float volume, float delay, bool isSetTimeStop,
                               float timeStop) {
    SoundKey = soundKey;
    Start(clip, volume, delay, true);
    if (!isSetTimeStop) co_return;
    // With a delay of 0.5 and a `timeStop` of 2, the loop stops 2.5 seconds after the request.
    co_await Seconds(delay + timeStop);
    Stop();
}

}  // namespace Framework
