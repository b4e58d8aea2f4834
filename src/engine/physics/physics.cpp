/*
 * Answers questions about points and rays by testing the colliders' shapes where their nodes are
 * now, without asking Box2D's world. `Step` delivers the press or release of the frame first and
 * advances the simulation after that. The nodes that were pressed are remembered until the
 * release, which goes to those still active, wherever the pointer is by then.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <limits>

#include "engine/base/static.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/physics/world.h"
#include "engine/ui/hit_test.h"

namespace engine {
namespace {

constexpr float kNever = std::numeric_limits<float>::infinity();

/// The nodes whose colliders the finger went down on.
Static<std::vector<Ref<Node>>> pressedNodes;

bool IsOn(const Collider& collider, std::optional<Layer> layer) {
    return !layer || collider.node().layer() == *layer;
}

float DistanceAlong(const b2Shape& shape, b2Vec2 origin, b2Vec2 heading) {
    b2AABB bounds;
    shape.ComputeAABB(&bounds, kUnmoved, 0);
    // Long enough to pass through the whole shape: the way to the middle of its bounds, plus half
    // their diagonal. For a middle 3 away and half sides of 3 and 4, that is 3 + 5 = 8, and a hit
    // at fraction 0.25 is 2 away.
    const float reach = (bounds.GetCenter() - origin).Length() + bounds.GetExtents().Length();
    b2RayCastOutput hit;
    return shape.RayCast(&hit, {origin, origin + reach * heading, 1}, kUnmoved, 0) ? hit.fraction * reach : kNever;
}

void TellPressedNodes(void (Component::*callback)()) {
    for (const Ref<Node>& node : *pressedNodes) {
        if (node && node->active()) TellComponents(*node, std::mem_fn(callback));
    }
}

void DeliverPresses() {
    // Also if the release was missed, while the game was suspended.
    if (Input::pressed() || !Input::held()) {
        TellPressedNodes(&Component::ColliderReleased);
        pressedNodes->clear();
    }
    if (!Input::pressed() || ui::IsPointerOverUi()) return;
    // The nodes are gathered first and told afterwards, so that no callback runs in the middle of
    // this walk. A node with several colliders under the pointer is gathered once.
    PhysicsWorld::Current().ForEachCollider([](const Collider& collider) {
        const Ref<Node> node = collider.node();
        if (collider.Contains(Input::worldPoint()) && std::ranges::find(*pressedNodes, node) == pressedNodes->end()) {
            pressedNodes->push_back(node);
        }
    });
    TellPressedNodes(&Component::ColliderPressed);
}

}  // namespace

Ref<Collider> Physics::OverlapPoint(Vec2 point, std::optional<Layer> layer) {
    Ref<Collider> found;
    PhysicsWorld::Current().ForEachCollider([&](Collider& collider) {
        if (IsOn(collider, layer) && collider.Contains(point)) found = collider;
    });
    return found;
}

Ref<Collider> Physics::Raycast(Vec2 origin, Vec2 direction, std::optional<Layer> layer) {
    Ref<Collider> found = OverlapPoint(origin, layer);
    b2Vec2 heading = ToBox2d(direction);
    // `Normalize` returns the length it found, which is 0 for a vector too short to have a
    // direction.
    if (found || heading.Normalize() == 0) return found;

    float nearest = kNever;
    PhysicsWorld::Current().ForEachCollider([&](Collider& collider) {
        if (!IsOn(collider, layer)) return;
        AnyShape(collider, [&](const b2Shape& shape) {
            // A miss is infinitely far and so never replaces anything. Of two equally near, the
            // first one visited stays.
            if (const float distance = DistanceAlong(shape, ToBox2d(origin), heading); distance < nearest) {
                nearest = distance;
                found = collider;
            }
            // Makes `AnyShape` go on to the other pieces, as a later one may be nearer.
            return false;
        });
    });
    return found;
}

std::vector<Ref<Collider>> Physics::Colliders() {
    std::vector<Ref<Collider>> all;
    PhysicsWorld::Current().ForEachCollider([&all](Collider& collider) { all.emplace_back(collider); });
    return all;
}

void Physics::IgnoreCollisions(Layer a, Layer b) {
    PhysicsWorld::Current().contacts().Ignore(a, b);
}

void Physics::Step() {
    DeliverPresses();
    PhysicsWorld::Current().Advance(Time::delta());
}

}  // namespace engine
