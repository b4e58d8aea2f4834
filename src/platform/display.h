#pragma once

#include "platform/facility.h"

namespace platform {

/// How the game wants its frames paced. A change holds from the next frame.
struct Display {
    /// Refreshes of the screen to a frame; 0 does not wait for the screen.
    int vSyncCount = 1;
    /// The most frames a second while `vSyncCount` is 0; 0 or less leaves it to the device.
    int targetFrameRate = -1;
};

inline Display& display() {
    return Get<Display>();
}

}  // namespace platform
