// The loudspeaker. The real game keeps one for as long as it runs; without one, or on a machine that has no sound,
// the static operations do nothing.
//
// Everything is mixed in floating point and goes through a limiter on its way out, so that no pile of sounds can
// clip. A clip that starts again while another copy of it has only just started comes in a little later and a little
// softer, so that the copies do not add up sample for sample. Nothing starts, stops or changes level from one sample
// to the next, which would click: each voice fades over a few milliseconds, and the whole mix does when it is held.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

namespace engine {

inline bool IsMusic(std::string_view clip) {
    return clip.starts_with("audio/music/");
}

class AudioDevice {
public:
    /// One playing of a clip. It is harmless to use after that has ended.
    struct Voice {
        std::uint64_t ticket = 0;
    };
    /// Hears each buffer as it leaves for the speakers, interleaved, on the audio thread.
    using Listener = std::function<void(std::span<const float> samples, int channels, int rate)>;

    /// The highest level that reaches the speakers, as a fraction of full scale, between the samples too: -1 dBTP.
    static constexpr float kCeiling = 0.891f;

    AudioDevice();
    ~AudioDevice();

    static Voice Play(const std::string& clip, float volume, bool loop);
    static void SetVolume(Voice voice, float volume);
    static void Stop(Voice voice);
    /// Holds every voice where it is, or lets them go on. A voice started while they are held, or before the device
    /// has let them go, waits with them at its first sample.
    static void SetSuspended(bool suspended);
    /// For measuring what is heard; an empty one stops listening. A listener may start voices, which are then heard
    /// from the start of the next buffer, but only while nothing else is using the device. False without a device.
    static bool Listen(Listener listener);

private:
    struct Mixer;

    static inline Mixer* _open = nullptr;
    std::unique_ptr<Mixer> _mixer;
};

}  // namespace engine
