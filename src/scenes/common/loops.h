// Decoration that moves by itself while it is active. It uses no tween, so it plays on through a scene change.
#pragma once

#include "framework/prelude.h"

namespace scenes {

/// Each curve runs over the seconds since the node was activated; one without keys leaves its property alone.
class Loop : public Component {
public:
    struct Options {
        /// After this long it begins again; 0 plays it once.
        float period = 0;
        /// How far into the period it begins.
        float phase = 0;
        /// Of the way from where the node rests to `offset` from there.
        Curve travel{};
        Vec2 offset{0};
        Curve scale{};
        Curve alpha{};
    };

    /// Out to `offset` and back, like a bouncing ball.
    static Options Hop(float period, Vec2 offset, float phase = 0);
    /// Grows as it fades.
    static Options Ripple(float period);

    explicit Loop(Options options) : _options(std::move(options)) {}

    void Created() override;
    void Enabled() override;
    void Animate() override;

private:
    Options _options;
    Ref<CanvasGroup> _group;
    Vec2 _rest{0};
    double _began = 0;
};

}  // namespace scenes
