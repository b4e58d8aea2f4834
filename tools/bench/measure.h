// What the commands share: the window, and the timing of frames.
#pragma once

#include <chrono>
#include <functional>

#include "engine/window/window.h"

namespace bench {

inline constexpr glm::ivec2 kWindowSize{540, 960};

/// Without vsync; out of sight where there is no display.
engine::Window::Options WindowOptions();

/// Runs from when it is made.
class Stopwatch {
public:
    double ms() const { return std::chrono::duration<double, std::milli>(Clock::now() - _start).count(); }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _start = Clock::now();
};

struct Measurement {
    double msPerFrame = 0;
    double allocationsPerFrame = 0;
};

/// Runs `frame(0)` a few times unmeasured, while shaders compile and buffers grow, and then every frame in turn.
Measurement Measure(engine::Window& window, int frames, const std::function<void(int)>& frame);

}  // namespace bench
