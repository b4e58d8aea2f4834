/*
 * Runs frames against a window and averages their time and allocations over the measured ones
 * only.
 */
#include "measure.h"

#include <cstdlib>

#include "allocations.h"

namespace bench {
namespace {

constexpr int kWarmUpFrames = 5;

}  // namespace

engine::Window::Options WindowOptions() {
    const bool hasDisplay = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    return {.title = "bench", .size = kWindowSize, .vsync = false, .hidden = !hasDisplay};
}

Measurement Measure(engine::Window& window, int frames, const std::function<void(int)>& frame) {
    const auto run = [&](int number) {
        window.Poll({.takeInput = false});
        frame(number);
        window.Present();
    };
    for (int i = 0; i < kWarmUpFrames; ++i) run(0);

    // Both readings start after the warm-up, so first-time costs stay out of the averages.
    // `frames` divides them and must not be 0.
    const std::size_t allocations = Allocations();
    const Stopwatch watch;
    for (int number = 0; number < frames; ++number) run(number);
    return {watch.ms() / frames, double(Allocations() - allocations) / frames};
}

}  // namespace bench
