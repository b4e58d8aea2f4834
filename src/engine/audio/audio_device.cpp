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
#include "engine/base/assets.h"
#include "engine/base/console.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
/// A sound that is cut off dead clicks.
constexpr int kFadeOutMs = 30;

/// How much later and softer a copy starts for each copy of the same clip that started just before it. Short
/// enough to be heard as the same moment, long enough for the copies' waves to fall out of step.
struct Lag {
    int ms;
    float gain;
};
constexpr std::array<Lag, 5> kLags{{{0, 1}, {7, 0.89f}, {13, 0.94f}, {19, 0.84f}, {24, 0.79f}}};

int Level(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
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
        Mix_SetPostMix(PostMix, this);
    }

    ~Mixer() { Mix_SetPostMix(nullptr, nullptr); }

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

        int channel = 0;
        while (channel < std::ssize(channelTickets) && Mix_Playing(channel)) ++channel;
        if (channel == std::ssize(channelTickets)) {
            channelTickets.emplace_back();
            channelGains.emplace_back();
            Mix_AllocateChannels(channel + 1);
        }
        channelTickets[channel] = lastTicket;
        channelGains[channel] = kLags[lag].gain;
        Mix_Volume(channel, Level(volume * kLags[lag].gain));
        if (Mix_PlayChannel(channel, Lagged(effect, lag), loop ? -1 : 0) < 0) return false;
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

    static void PostMix(void* mixer, Uint8* stream, int bytes) {
        auto& self = *static_cast<Mixer*>(mixer);
        const std::span samples(reinterpret_cast<float*>(stream), bytes / sizeof(float));
        self.limiter->Process(samples);
        ++self.buffers;
        const std::scoped_lock lock(self.listening);
        if (self.listener) self.listener(samples, self.channels, self.rate);
    }

    int rate = kSampleRate;
    int channels = 2;
    std::optional<Limiter> limiter;
    std::map<std::string, Effect> effects;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, Mix_FreeMusic};
    /// The voice that each channel was last given to, and what its lag took off its level.
    std::vector<std::uint64_t> channelTickets;
    std::vector<float> channelGains;
    std::uint64_t musicTicket = 0;
    std::uint64_t lastTicket = 0;
    bool suspended = false;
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
    if (voice.ticket == _open->musicTicket) Mix_VolumeMusic(Level(volume));
    if (const auto channel = _open->ChannelOf(voice)) {
        Mix_Volume(*channel, Level(volume * _open->channelGains[*channel]));
    }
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

bool AudioDevice::Listen(Listener listener) {
    if (!_open) return false;
    const std::scoped_lock lock(_open->listening);
    _open->listener = std::move(listener);
    return true;
}

}  // namespace engine
