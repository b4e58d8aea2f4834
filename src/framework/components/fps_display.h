#pragma once

#include "framework/prelude.h"

/// Shows the smoothed frame time in the window's top left corner, over the whole game. It brings its own canvas.
class FPSDisplay : public Component {
public:
    void Created() override;
    void Enabled() override;
    void Disabled() override;
    void Tick() override;

private:
    float deltaTime = 0;
    Ref<Text> _label;
};
