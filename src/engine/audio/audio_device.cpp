#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/audio/limiter.h"
#include "engine/audio/music_player.h"
#include "engine/audio/ramp.h"
#include "engine/base/assets.h"
#include "engine/base/console.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;

/// How much later and softer a copy starts for each copy of the same clip that started just before it. Short
/// enough to be heard as the same moment, long enough for the copies' waves to fall out of step.
struct Lag {
    int ms;
    float gain;
};
constexpr std::array<Lag, 5> kLags{{{0, 1}, {7, 0.89f}, {13, 0.94f}, {19, 0.84f}, {24, 0.79f}}};

/// The device that the mixer opened, which it does not name. It is the only one open: SDL numbers those from 2 on,
/// and keeps 1 for its older interface.
SDL_AudioDeviceID OpenDevice() {
    constexpr SDL_AudioDeviceID kMostOpen = 16;
    for (SDL_AudioDeviceID device = 2; device <= kMostOpen; ++device) {
        if (SDL_GetAudioDeviceStatus(device) != SDL_AUDIO_STOPPED) return device;
    }
    console::Warning("Cannot find the sound device to lock");
    return 0;
}

/// Keeps the audio thread from mixing. The audio thread itself, which holds it while it mixes, passes through.
class AudioLock {
public:
    explicit AudioLock(SDL_AudioDeviceID device) : _device(device) { SDL_LockAudioDevice(device); }
    ~AudioLock() { SDL_UnlockAudioDevice(_device); }
    AudioLock(const AudioLock&) = delete;
    AudioLock& operator=(const AudioLock&) = delete;

private:
    SDL_AudioDeviceID _device;
};

/// One channel's level, which the audio thread ramps to where the main thread sets it.
struct Fader {
    Fader(int rate, int channels) : channels(channels), ramp(rate) {}

    int channels;
    std::atomic<float> level = 0;
    std::atomic<bool> stopping = false;
    /// Stopped, and faded out: the channel can be taken again.
    std::atomic<bool> silent = false;
    Ramp ramp;
};

/// What the mixer calls with each piece of a channel's sound before it adds that to the rest.
void Fade(int /*channel*/, void* stream, int bytes, void* fader) {
    auto& self = *static_cast<Fader*>(fader);
    const bool stopping = self.stopping;
    self.ramp.Aim(stopping ? 0 : self.level.load());
    const std::span samples(static_cast<float*>(stream), bytes / sizeof(float));
    for (std::size_t at = 0; at + self.channels <= samples.size(); at += self.channels) {
        const float level = self.ramp.Next();
        for (int channel = 0; channel < self.channels; ++channel) samples[at + channel] *= level;
    }
    if (stopping && self.ramp.settled()) self.silent = true;
}

}  // namespace

struct AudioDevice::Mixer {
    using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

    struct Effect {
        explicit Effect(Mix_Chunk* loaded) : chunk(loaded, Mix_FreeChunk) {}

        struct Copy {
            std::vector<Uint8> samples;
            Chunk chunk{nullptr, Mix_FreeChunk};
        };

        Chunk chunk;
        /// The clip after each lag's silence, made when first needed; the first lag is the clip itself.
        std::array<Copy, kLags.size()> lagged;
        /// The buffer in which the last copy started, and how many copies had started just before it.
        std::int64_t lastStart = -2;
        std::size_t copies = 0;
    };

    Mixer() {
        Uint16 format = 0;
        Mix_QuerySpec(&rate, &format, &channels);
        limiter.emplace(rate, channels, kCeiling);
        music.emplace(rate, channels);
        master = Ramp(rate, 1);
        Mix_HookMusic(MixMusic, this);
        Mix_SetPostMix(PostMix, this);
    }

    ~Mixer() {
        Mix_SetPostMix(nullptr, nullptr);
        Mix_HookMusic(nullptr, nullptr);
        // Their faders go with the mixer.
        Mix_HaltChannel(-1);
    }

    Effect& Load(const std::string& clip) {
        auto found = effects.find(clip);
        if (found == effects.end()) found = effects.try_emplace(clip, Mix_LoadWAV(assets::Path(clip).c_str())).first;
        return found->second;
    }

    /// The clip, or a copy of it that starts a little later.
    Mix_Chunk* Lagged(Effect& effect, std::size_t lag) {
        if (lag == 0 || !effect.chunk) return effect.chunk.get();
        Effect::Copy& copy = effect.lagged[lag];
        if (!copy.chunk) {
            const auto silence = static_cast<std::size_t>(kLags[lag].ms * rate / 1000 * channels) * sizeof(float);
            copy.samples.assign(silence, 0);
            copy.samples.insert(copy.samples.end(), effect.chunk->abuf, effect.chunk->abuf + effect.chunk->alen);
            copy.chunk.reset(Mix_QuickLoad_RAW(copy.samples.data(), static_cast<Uint32>(copy.samples.size())));
        }
        return copy.chunk.get();
    }

    bool PlayEffect(const std::string& clip, float volume, bool loop) {
        Effect& effect = Load(clip);
        const auto now = static_cast<std::int64_t>(buffers.load());
        effect.copies = now - effect.lastStart <= 1 ? effect.copies + 1 : 0;
        effect.lastStart = now;
        // A loop would repeat its silence, and after the first few lags they come round again.
        const std::size_t lag = loop || effect.copies == 0 ? 0 : 1 + (effect.copies - 1) % (kLags.size() - 1);

        // The audio thread mixes nothing meanwhile: the channel that it last mixed, and its fader, are ours, and a
        // voice that is to wait is paused before any of it is mixed.
        const AudioLock lock(device);
        const int channel = FreeChannel();
        channelTickets[channel] = lastTicket;
        channelGains[channel] = kLags[lag].gain;
        Fader& fader = *faders[channel];
        fader.ramp.Reset();
        fader.level = std::clamp(volume, 0.f, 1.f) * kLags[lag].gain;
        fader.stopping = false;
        fader.silent = false;
        Mix_UnregisterAllEffects(channel);
        Mix_RegisterEffect(channel, Fade, nullptr, &fader);
        if (Mix_PlayChannel(channel, Lagged(effect, lag), loop ? -1 : 0) < 0) return false;
        // Held, or about to be held or let go: it waits at its first sample, and fades in from there.
        if (suspending || held) {
            Mix_Pause(channel);
            waiting = true;
        }
        return true;
    }

    /// The first channel that is not playing or has faded out, or a new one.
    int FreeChannel() {
        for (int channel = 0; channel < std::ssize(faders); ++channel) {
            if (!Mix_Playing(channel)) return channel;
            if (faders[channel]->silent) {
                Mix_HaltChannel(channel);
                return channel;
            }
        }
        const auto channel = static_cast<int>(faders.size());
        channelTickets.emplace_back();
        channelGains.emplace_back();
        faders.push_back(std::make_unique<Fader>(rate, channels));
        Mix_AllocateChannels(channel + 1);
        Mix_Volume(channel, MIX_MAX_VOLUME);
        return channel;
    }

    bool PlayMusic(const std::string& clip, float volume, bool loop) {
        musicTicket = lastTicket;
        return music->Play(assets::Path(clip), std::clamp(volume, 0.f, 1.f), loop);
    }

    void StopEffect(int channel) {
        // Held, nothing of it is heard.
        if (held || !Mix_Playing(channel)) {
            Mix_HaltChannel(channel);
        } else {
            faders[channel]->stopping = true;
        }
    }

    std::optional<int> ChannelOf(Voice voice) const {
        const auto found = std::ranges::find(channelTickets, voice.ticket);
        if (found == channelTickets.end()) return {};
        return static_cast<int>(found - channelTickets.begin());
    }

    static void MixMusic(void* mixer, Uint8* stream, int bytes) {
        auto& self = *static_cast<Mixer*>(mixer);
        self.music->MixInto(std::span(reinterpret_cast<float*>(stream), bytes / sizeof(float)), self.held);
    }

    static void PostMix(void* mixer, Uint8* stream, int bytes) {
        auto& self = *static_cast<Mixer*>(mixer);
        const std::span samples(reinterpret_cast<float*>(stream), bytes / sizeof(float));
        self.Suspend(samples);
        self.limiter->Process(samples);
        ++self.buffers;
        const std::scoped_lock lock(self.listening);
        if (self.listener) self.listener(samples, self.channels, self.rate);
    }

    /// On the audio thread, between two buffers, so that a held voice is let go only once nothing of it is heard.
    /// Everything fades out before it is held, and in after it is let go.
    void Suspend(std::span<float> samples) {
        const bool suspend = suspending;
        if (held) {
            std::ranges::fill(samples, 0.f);
            if (suspend) return;
            // Also what started while held, from its first sample.
            Mix_Resume(-1);
            held = waiting = false;
            return;
        }
        // Started as a hold was coming, which was taken back before it came.
        if (!suspend && waiting.exchange(false)) Mix_Resume(-1);
        master.Aim(suspend ? 0 : 1);
        if (master.settled() && master.level() == 1) return;
        for (std::size_t at = 0; at + channels <= samples.size(); at += channels) {
            const float level = master.Next();
            for (int channel = 0; channel < channels; ++channel) samples[at + channel] *= level;
        }
        if (suspend && master.settled()) {
            Mix_Pause(-1);
            held = true;
        }
    }

    int rate = kSampleRate;
    int channels = 2;
    std::optional<Limiter> limiter;
    std::optional<MusicPlayer> music;
    std::map<std::string, Effect> effects;
    /// The voice that each channel was last given to, what its lag took off its level, and its fader.
    std::vector<std::uint64_t> channelTickets;
    std::vector<float> channelGains;
    std::vector<std::unique_ptr<Fader>> faders;
    std::uint64_t musicTicket = 0;
    std::uint64_t lastTicket = 0;
    /// Set by the main thread; the audio thread follows it, and says when it has.
    std::atomic<bool> suspending = false;
    std::atomic<bool> held = false;
    /// Some voice was started paused, to wait for the hold to end.
    std::atomic<bool> waiting = false;
    SDL_AudioDeviceID device = OpenDevice();
    /// Ramped on the audio thread.
    Ramp master{kSampleRate, 1};
    /// Counted on the audio thread.
    std::atomic<std::uint64_t> buffers = 0;
    std::mutex listening;
    Listener listener;
};

AudioDevice::AudioDevice() {
    const std::filesystem::directory_iterator effects(assets::Path("audio/sounds"));
    // In floating point, copies that add up past full scale reach the limiter whole rather than clipped.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0 || Mix_OpenAudio(kSampleRate, AUDIO_F32SYS, 2, kBufferFrames) < 0) {
        console::Warning("Playing without sound: {}", SDL_GetError());
        return;
    }
    _mixer = std::make_unique<Mixer>();
    // Decoded now, so that no frame has to wait for one.
    for (const auto& file : effects) _mixer->Load("audio/sounds/" + file.path().filename().string());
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
    if (voice.ticket == _open->musicTicket) _open->music->SetVolume(std::clamp(volume, 0.f, 1.f));
    if (const auto channel = _open->ChannelOf(voice)) {
        _open->faders[*channel]->level = std::clamp(volume, 0.f, 1.f) * _open->channelGains[*channel];
    }
}

void AudioDevice::Stop(Voice voice) {
    if (!_open || voice.ticket == 0) return;
    if (voice.ticket == _open->musicTicket) _open->music->Stop();
    if (const auto channel = _open->ChannelOf(voice)) _open->StopEffect(*channel);
}

void AudioDevice::SetSuspended(bool suspended) {
    if (_open) _open->suspending = suspended;
}

bool AudioDevice::Listen(Listener listener) {
    if (!_open) return false;
    const std::scoped_lock lock(_open->listening);
    _open->listener = std::move(listener);
    return true;
}

}  // namespace engine
