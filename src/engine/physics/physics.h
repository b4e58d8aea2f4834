// Questions to the physical world, in world units. The answers go by where the nodes are now, and include triggers.
//
// A press that misses the interface is sent to every collider under it, and so is the release that follows.
#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/node.h"

namespace engine {

struct Physics {
    static constexpr Vec2 kGravity{0, -9.81f};

    /// Of several colliders at the point, the one that was enabled last.
    static Ref<Collider> OverlapPoint(Vec2 point, std::optional<Layer> layer = {});
    /// The first collider on a ray without end. One that holds the origin comes first, and a ray with no direction
    /// finds only that.
    static Ref<Collider> Raycast(Vec2 origin, Vec2 direction, std::optional<Layer> layer = {});
    /// Every collider that takes part at present, in the order they were enabled.
    static std::vector<Ref<Collider>> Colliders();

    /// From now on, colliders on these two layers neither collide nor trigger. They may be the same layer.
    static void IgnoreCollisions(Layer a, Layer b);

    /// For the frame loop.
    static void Step();
};

}  // namespace engine
