// The sound device, on SDL's disk driver writing nowhere, for as long as this lives: the game's mix with no sound card.
#pragma once

#include <cstdlib>
#include <optional>

#include "engine/audio/audio_device.h"

class DiskSpeakers {
public:
    /// `delayMs` is how long the driver waits after each buffer; with none it mixes as fast as it can.
    explicit DiskSpeakers(const char* delayMs = "0") {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
        setenv("SDL_DISKAUDIODELAY", delayMs, 1);
        _device.emplace();
    }

    ~DiskSpeakers() {
        _device.reset();
        for (const char* name : {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILE", "SDL_DISKAUDIODELAY"}) unsetenv(name);
    }

    DiskSpeakers(const DiskSpeakers&) = delete;
    DiskSpeakers& operator=(const DiskSpeakers&) = delete;

private:
    std::optional<engine::AudioDevice> _device;
};
