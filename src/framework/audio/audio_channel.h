// One voice of the audio manager. A channel keeps its key after it has gone idle, until it is used again.
#pragma once

#include "framework/audio/audio_keys.h"
#include "framework/prelude.h"

namespace Framework {

class AudioChannel : public Component {
public:
    // Set by the template.
    Ref<AudioSource> Source;

    /// Busy, from the request until it is stopped or its clip has ended.
    bool IsPlay = false;

    bool IsMute() const;
    void SetMute(bool mute);
    void Stop();

protected:
    void Start(std::string_view clip, float volume, float delay, bool loop);
};

class MusicChannel : public AudioChannel {
public:
    EMusic MusicKey = EMusic::None;

    void Play(EMusic musicKey, std::string_view clip, float volume, float delay = 0);
};

class SoundChannel : public AudioChannel {
public:
    ESound SoundKey = ESound::None;

    Routine Play(ESound soundKey, std::string clip, float volume, float delay);
    Routine PlayLoop(ESound soundKey, std::string clip, float volume, float delay, bool isSetTimeStop, float timeStop);
};

}  // namespace Framework
