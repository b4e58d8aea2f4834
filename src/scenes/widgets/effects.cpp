/*
 * Builds the moving decorations of a reward. `Rays` is made of two pictures, one of which a small
 * component turns in each frame; `Confetti` and `Sparkles` just fill in options, and the particle
 * system does the rest.
 */
#include "scenes/widgets/effects.h"

#include "engine/base/time.h"

namespace widgets {
namespace {

using engine::Particles;
using engine::Sprite;

class Turning : public engine::Component {
public:
    void Animate() override {
        constexpr float kDegreesPerSecond = -18;
        // Scaled by the frame's time, so the speed doesn't hang on the frame rate: at 18 degrees a
        // second, a full turn takes 20 seconds.
        node().SetRotation(engine::ShortestTurn(node().rotation() + kDegreesPerSecond * engine::Time::delta()));
    }
};

}  // namespace

Node& Rays(Node& parent, std::string name, const RaysOptions& options) {
    const Vec2 size(options.diameter);
    Node& rays = Group(parent, std::move(name), {options.at, size});
    // `Turning` sits on the beams and not on the group, so the glow, and whatever else is added to
    // the group, stays upright.
    Picture(rays, "beams", {.sprite = "ui/rays_white", .size = size, .color = options.color}).node().Add<Turning>();
    Picture(rays, "glow", {.sprite = "ui/glow", .size = size * 0.8f});
    return rays;
}

Particles& Confetti(Node& parent, std::string name, const ConfettiOptions& options) {
    Node& node = Group(parent, std::move(name), {.at = options.at});
    // Both bursts must fall within `duration`: 80 pieces, then 50 more at 0.2, make 130 for each
    // play, as it doesn't loop.
    return node.Add<Particles>(Particles::Options{
        .sprites = {Sprite("ui/confetti_strip"), Sprite("ui/confetti_curl"), Sprite("ui/confetti_dot"),
                    Sprite("ui/confetti_heart"), Sprite("ui/confetti_star")},
        .colors = {kPink, kMint, kSun, kSky, kViolet, kRed},
        .bursts = {{.count = 80}, {.time = 0.2f, .count = 50}},
        .duration = 0.3f,
        .loop = false,
        .playOnEnable = options.playOnEnable,
        .lifetime = {2.2f, 3.4f},
        .area = {240, 60},
        .speed = {600, 2400},
        .spread = 130,
        .gravity = 1100,
        .drag = 2.4f,
        .rotation = {0, 360},
        .spin = {-240, 240},
        .flutter = 26,
        .tumble = true,
        .scale = {0.9f, 1.4f},
    });
}

Particles& Sparkles(Node& parent, std::string name, const Place& place) {
    // The stars appear over the same rectangle that the node covers, so `place.size` serves for
    // both.
    return Group(parent, std::move(name), place)
        .Add<Particles>(Particles::Options{
            .sprites = {Sprite("ui/sparkle")},
            .rate = 4,
            .lifetime = {0.9f, 1.4f},
            .area = place.size,
            .scale = {0.7f, 1.4f},
            .endScale = 0.2f,
            .growIn = 0.35f,
        });
}

}  // namespace widgets
