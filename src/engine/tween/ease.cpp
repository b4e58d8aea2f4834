/*
 * Turns linear progress into eased progress, either by a named formula or by a curve through keys.
 * A family stores just its "in" form, and the other two forms are mirrored from it on demand.
 * Evaluation and name parsing both rely on the enum listing the families in table order, three
 * forms apiece, after the two special eases.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Dips below 0 before it rises: t = 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088.
float Back(float t) {
    constexpr float kOvershoot = 1.70158f;  // Ten percent.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Elastic(float t) {
    constexpr float kPeriod = 0.3f;
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

/// Four parabolas, each a quarter as high as the next.
float Bounce(float t) {
    const float x = (1 - t) * 2.75f;
    const auto arc = [x](float middle, float height) { return height - (x - middle) * (x - middle); };
    return std::max({arc(0, 1), arc(1.5f, 1 / 4.f), arc(2.25f, 1 / 16.f), arc(2.625f, 1 / 64.f)});
}

/// Each family is given by its "in" form, in the order of `Ease`.
struct Family {
    std::string_view name;
    float (*in)(float);
};

constexpr std::array<Family, 8> kFamilies{{
    {"Sine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Quart", [](float t) { return t * t * t * t; }},
    {"Quint", [](float t) { return t * t * t * t * t; }},
    {"Back", Back},
    {"Elastic", Elastic},
    {"Bounce", Bounce},
}};

constexpr std::array<std::string_view, 3> kForms{"In", "Out", "InOut"};
constexpr int kFirstInFamily = static_cast<int>(Ease::InSine);

}  // namespace

float Evaluate(Ease ease, float t) {
    if (t >= 1) return 1;
    if (t <= 0 || ease == Ease::Step) return 0;
    if (ease == Ease::Linear) return t;

    // OutBack is 18, so its index is 16: 16 / 3 picks family 5, Back, and 16 % 3 = 1 the out form.
    const int index = static_cast<int>(ease) - kFirstInFamily;
    const auto in = kFamilies[index / kForms.size()].in;
    switch (index % kForms.size()) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        // A half-size "in", then its mirror image: quad at 0.75 gives 1 - 0.25 / 2 = 0.875.
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

std::optional<Ease> ParseEase(std::string_view name) {
    if (name == "Linear") return Ease::Linear;
    if (name == "Step") return Ease::Step;
    int index = kFirstInFamily;
    for (const Family& family : kFamilies) {
        for (const std::string_view form : kForms) {
            // The whole rest must match, so "InOutSine" fails as "In" plus "OutSine" and is found
            // at "InOut".
            if (name.starts_with(form) && name.substr(form.size()) == family.name) return static_cast<Ease>(index);
            ++index;
        }
    }
    return std::nullopt;
}

float Curve::operator()(float time) const {
    if (keys.empty()) return time;
    // Keys must be sorted by time. This finds the first key later than `time`, so of keys that
    // share a time the last one wins, and `span` below is above 0.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& from = *(next - 1);
    if (next == keys.end()) return from.value;

    // The cubic that meets both keys with their slopes.
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float u = 1 - t;
    return u * u * ((1 + 2 * t) * from.value + t * span * from.slope) +
           t * t * ((1 + 2 * u) * next->value - u * span * next->slope);
}

}  // namespace engine
