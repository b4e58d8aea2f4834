// The loudspeaker. The real game keeps one for as long as it runs; without one, or on a machine that has no sound,
// the static operations do nothing.
#pragma once

#include <cstdint>
#include <memory>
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

    AudioDevice();
    ~AudioDevice();

    static Voice Play(const std::string& clip, float volume, bool loop);
    static void SetVolume(Voice voice, float volume);
    static void Stop(Voice voice);
    /// Holds every voice where it is, or lets them go on.
    static void SetSuspended(bool suspended);

private:
    struct Mixer;

    static inline Mixer* _open = nullptr;
    std::unique_ptr<Mixer> _mixer;
};

}  // namespace engine
