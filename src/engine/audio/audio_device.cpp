#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include "engine/base/assets.h"
#include "engine/base/console.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
/// Leaves room for several loud effects at once.
constexpr float kMasterGain = 0.7f;
/// A sound that is cut off dead clicks.
constexpr int kFadeOutMs = 30;

int Level(float volume) {
    return static_cast<int>(std::lround(volume * kMasterGain * MIX_MAX_VOLUME));
}

}  // namespace

struct AudioDevice::Mixer {
    using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

    Mix_Chunk* Effect(const std::string& clip) {
        auto found = effects.find(clip);
        if (found == effects.end()) {
            found = effects.emplace(clip, Chunk(Mix_LoadWAV(assets::Path(clip).c_str()), Mix_FreeChunk)).first;
        }
        return found->second.get();
    }

    bool PlayEffect(const std::string& clip, float volume, bool loop) {
        int channel = 0;
        while (channel < std::ssize(channelTickets) && Mix_Playing(channel)) ++channel;
        if (channel == std::ssize(channelTickets)) {
            channelTickets.emplace_back();
            Mix_AllocateChannels(channel + 1);
        }
        channelTickets[channel] = lastTicket;
        Mix_Volume(channel, Level(volume));
        if (Mix_PlayChannel(channel, Effect(clip), loop ? -1 : 0) < 0) return false;
        if (suspended) Mix_Pause(channel);
        return true;
    }

    bool PlayMusic(const std::string& clip, float volume, bool loop) {
        Mix_HaltMusic();
        music.reset(Mix_LoadMUS(assets::Path(clip).c_str()));
        musicTicket = lastTicket;
        Mix_VolumeMusic(Level(volume));
        if (!music || Mix_PlayMusic(music.get(), loop ? -1 : 0) < 0) return false;
        suspended ? Mix_PauseMusic() : Mix_ResumeMusic();
        return true;
    }

    std::optional<int> ChannelOf(Voice voice) const {
        const auto found = std::ranges::find(channelTickets, voice.ticket);
        if (found == channelTickets.end()) return {};
        return static_cast<int>(found - channelTickets.begin());
    }

    std::map<std::string, Chunk> effects;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, Mix_FreeMusic};
    /// The voice that each channel was last given to.
    std::vector<std::uint64_t> channelTickets;
    std::uint64_t musicTicket = 0;
    std::uint64_t lastTicket = 0;
    bool suspended = false;
};

AudioDevice::AudioDevice() {
    const std::filesystem::directory_iterator effects(assets::Path("audio/sounds"));
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0 || Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames) < 0) {
        console::Warning("Playing without sound: {}", SDL_GetError());
        return;
    }
    _mixer = std::make_unique<Mixer>();
    // Decoded now, so that no frame has to wait for one.
    for (const auto& file : effects) _mixer->Effect("audio/sounds/" + file.path().filename().string());
    _open = _mixer.get();
}

AudioDevice::~AudioDevice() {
    if (_mixer) {
        _open = nullptr;
        _mixer.reset();
        Mix_CloseAudio();
        Mix_Quit();
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioDevice::Voice AudioDevice::Play(const std::string& clip, float volume, bool loop) {
    if (!_open) return {};
    const Voice voice{++_open->lastTicket};
    const bool started = IsMusic(clip) ? _open->PlayMusic(clip, volume, loop) : _open->PlayEffect(clip, volume, loop);
    if (!started) console::Error("Cannot play {}: {}", clip, Mix_GetError());
    return voice;
}

void AudioDevice::SetVolume(Voice voice, float volume) {
    if (!_open || voice.ticket == 0) return;
    if (voice.ticket == _open->musicTicket) Mix_VolumeMusic(Level(volume));
    if (const auto channel = _open->ChannelOf(voice)) Mix_Volume(*channel, Level(volume));
}

void AudioDevice::Stop(Voice voice) {
    if (!_open || voice.ticket == 0) return;
    // Music is not faded: the mixer would make the next track's start wait for that.
    if (voice.ticket == _open->musicTicket) Mix_HaltMusic();
    if (const auto channel = _open->ChannelOf(voice)) {
        const bool fading = !_open->suspended && Mix_FadeOutChannel(*channel, kFadeOutMs) > 0;
        if (!fading) Mix_HaltChannel(*channel);
    }
}

void AudioDevice::SetSuspended(bool suspended) {
    if (!_open) return;
    _open->suspended = suspended;
    suspended ? Mix_Pause(-1) : Mix_Resume(-1);
    suspended ? Mix_PauseMusic() : Mix_ResumeMusic();
}

}  // namespace engine
