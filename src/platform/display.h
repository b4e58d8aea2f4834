#pragma once

#include "platform/facility.h"

namespace platform {

/// How the game wants its frames paced. A change holds from the next frame. However they are paced, each is shown
/// whole, at a refresh of the screen.
struct Display {
    /// Refreshes of the screen to a frame; 0 goes by `targetFrameRate` instead.
    int vSyncCount = 1;
    /// The most frames a second while `vSyncCount` is 0; 0 or less leaves it to the device.
    int targetFrameRate = -1;
};

inline Display& display() {
    return Get<Display>();
}

}  // namespace platform
