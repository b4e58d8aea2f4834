// What makes a reward look like one.
#pragma once

#include "engine/particles/particles.h"
#include "scenes/widgets/basics.h"

namespace widgets {

struct RaysOptions {
    Vec2 at{0};
    float diameter = 560;
    Color color = engine::Rgb(0xFFDC5E);
};

/// Slowly turning rays with a glow in the middle. Add them before the thing that they are behind.
Node& Rays(Node& parent, std::string name, const RaysOptions& options = {});

struct ConfettiOptions {
    Vec2 at{0, 200};
    /// Whenever its node is activated. Otherwise it waits for `Play`.
    bool playOnEnable = true;
};

/// One burst that flutters down over the whole canvas.
engine::Particles& Confetti(Node& parent, std::string name, const ConfettiOptions& options = {});

/// Stars that keep twinkling in a rectangle.
engine::Particles& Sparkles(Node& parent, std::string name, const Place& place);

}  // namespace widgets
