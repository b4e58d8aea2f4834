#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// clang-format off
enum class Ease {
    Linear, Step,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// How far along a motion is at time `t`, both from 0 to 1. Some eases overshoot.
float Evaluate(Ease ease, float t);

std::optional<Ease> ParseEase(std::string_view name);

/// A smooth curve through keys, flat before the first and after the last.
struct Curve {
    struct Key {
        float time;
        float value;
        float slope = 0;
    };

    std::vector<Key> keys;

    float operator()(float time) const;
};

}  // namespace engine
