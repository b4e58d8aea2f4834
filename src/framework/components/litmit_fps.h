#pragma once

#include "framework/prelude.h"
#include "platform/display.h"

/// Paces the frames by a rate of its own, in place of the screen's.
class LitmitFps : public Component {
public:
    // Set by the scene.
    int targetFrameRate = 60;

    void Started() override { platform::display() = {.vSyncCount = 0, .targetFrameRate = targetFrameRate}; }
};
