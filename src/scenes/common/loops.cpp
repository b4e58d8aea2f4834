/*
 * Sets position, scale and alpha from curves on each `Animate`, using unscaled time since
 * activation, so a paused game does not stop it.
 */
#include "scenes/common/loops.h"

#include <cmath>

#include "engine/base/time.h"
#include "engine/ui/canvas_group.h"

namespace scenes {

// Slopes of 4 / period and its negative make the cubic peak at exactly 1 halfway: with a period of
// 0.9, `offset` is reached at 0.45 seconds. The period must not be 0.
Loop::Options Loop::Hop(float period, Vec2 offset, float phase) {
    const float launch = 4 / period;
    return {.period = period, .phase = phase, .travel = {{{0, 0, launch}, {period, 0, -launch}}}, .offset = offset};
}

Loop::Options Loop::Ripple(float period) {
    return {.period = period, .scale = {{{0, 0.3f, 2}, {period, 1.1f}}}, .alpha = {{{period / 3, 1}, {period, 0}}}};
}

void Loop::Created() {
    // Taken once, so a later move of the node is overwritten.
    _rest = node().anchoredPosition();
    if (!_options.alpha.keys.empty()) _group = node().Add<CanvasGroup>();
}

void Loop::Enabled() {
    _began = Time::unscaled();
    Animate();
}

void Loop::Animate() {
    const double elapsed = Time::unscaled() - _began + _options.phase;
    const auto time = static_cast<float>(_options.period > 0 ? std::fmod(elapsed, _options.period) : elapsed);
    if (!_options.travel.keys.empty()) node().SetAnchoredPosition(_rest + _options.offset * _options.travel(time));
    if (!_options.scale.keys.empty()) node().SetScale(_options.scale(time));
    if (_group) _group->SetAlpha(_options.alpha(time));
}

}  // namespace scenes
