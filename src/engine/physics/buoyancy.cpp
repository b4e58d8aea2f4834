/*
 * Measures how deep a ball sits in the liquid of its node's box, and keeps the liquid entered in
 * the current physics world while it is enabled.
 */
#include "engine/physics/buoyancy.h"

#include <algorithm>

#include "engine/physics/world.h"

namespace engine {

float Buoyancy::Immersion(Vec2 center, float radius) const {
    const Ref<BoxCollider> box = node().Get<BoxCollider>();
    const Affine matrix = node().worldMatrix();
    if (!box || !box->live() || matrix.determinant() == 0) return 0;

    const Rect liquid = box->rect();
    const Vec2 local = matrix.Inverse() * center;
    const float reach = radius / glm::length(matrix.y);
    if (local.x < liquid.min.x || local.x > liquid.max.x || local.y + reach < liquid.min.y) return 0;
    // From the lowest point of the ball up to the surface, then shared out over the diameter: a
    // ball of reach 1 centred on the surface gives 1 / 2 = 0.5.
    const float depth = std::min(surfaceLevel(), liquid.max.y) - (local.y - reach);
    return std::clamp(depth / (2 * reach), 0.f, 1.f);
}

void Buoyancy::Enabled() {
    PhysicsWorld::Current().Add(*this);
}

void Buoyancy::Disabled() {
    PhysicsWorld::Current().Remove(*this);
}

}  // namespace engine
