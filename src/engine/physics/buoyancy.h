// Fills the box collider of its node, which should be a trigger, with a liquid. Bodies whose colliders are less
// dense than the liquid float in it.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

class Buoyancy : public Component {
public:
    struct Options {
        /// The height of the surface in the node's own space.
        float surfaceLevel = 0;
        float density = 2;
        /// The share of its speed that a sunken body loses in a second, roughly.
        float linearDrag = 5;
        float angularDrag = 2;
    };

    Buoyancy() = default;
    explicit Buoyancy(const Options& options) : _options(options) {}

    const Options& options() const { return _options; }
    float surfaceLevel() const { return _options.surfaceLevel; }
    void SetSurfaceLevel(float level) { _options.surfaceLevel = level; }

    /// How much of a ball in the world is in the liquid, from 0 to 1.
    float Immersion(Vec2 center, float radius) const;

    void Enabled() override;
    void Disabled() override;
    std::unique_ptr<Component> Duplicate() const override { return std::make_unique<Buoyancy>(*this); }

private:
    Options _options;
};

}  // namespace engine
