/*
 * Runs a Box2D world of twins beside the scene. `Advance` first brings the twins in line with the
 * nodes, bodies before colliders, because a collider looks for its body's twin to hang its
 * fixtures on. Then it takes steps of fixed length, writes the twins' places back to the nodes,
 * and reports the contacts. Colliders without a moving body get a host of their own that chases
 * their node. Triggers have no fixtures and are tested for overlap after the steps.
 */
#include "engine/physics/world.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/base/static.h"
#include "engine/physics/physics.h"

namespace engine {
namespace {

/// Short enough that no frame of a fast display goes without one.
constexpr float kStep = 1.f / 240;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

/// A node that goes further than this in one frame was put there, and pushes nothing on its way.
constexpr float kJumpDistance = 1;
constexpr float kJumpDegrees = 40;
/// The speed with which a body lags behind for each unit that its parent carries it: what is shaken sloshes.
constexpr float kSlosh = 2;
constexpr float kTolerance = 1e-4f;

Static<PhysicsWorld> current;

bool Near(Vec2 a, Vec2 b) {
    return glm::distance(a, b) < kTolerance;
}

Collider& ColliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}

b2BodyDef TwinAt(const Node& node, b2BodyType type) {
    b2BodyDef twin;
    twin.type = type;
    twin.position = ToBox2d(node.worldPosition());
    twin.angle = glm::radians(node.worldRotation());
    return twin;
}

}  // namespace

PhysicsWorld::PhysicsWorld() : _world(ToBox2d(Physics::kGravity)) {
    // Box2D does not update contacts between sleeping bodies, so `PreSolve` would stop noting
    // things at rest, and their contacts would lapse.
    _world.SetAllowSleeping(false);
    _world.SetContactListener(this);
}

PhysicsWorld& PhysicsWorld::Current() {
    return *current;
}

void PhysicsWorld::Remove(const Body& body) {
    const auto found = std::ranges::find(_bodies, &body, &BodyTwin::body);
    if (found == _bodies.end()) return;
    Release(*found);
    _bodies.erase(found);
}

void PhysicsWorld::Remove(const Collider& collider) {
    const auto found = std::ranges::find(_colliders, &collider, &ColliderTwin::collider);
    if (found == _colliders.end()) return;
    Release(*found);
    _colliders.erase(found);
    // Last, because it may run callbacks, and these should find the collider gone from the list.
    _contacts.EndAllOf(collider);
}

Vec2 PhysicsWorld::VelocityOf(const Body& body) const {
    const b2Body* twin = TwinOf(&body);
    return twin ? FromBox2d(twin->GetLinearVelocity()) : Vec2(0);
}

void PhysicsWorld::Advance(float seconds) {
    _unsimulated += seconds;
    // Rounded to the nearest, so what is carried over may be negative. A frame of 0.01 seconds is
    // 2.4 steps: 2 are taken and 0.4 is left. The next one makes 2.8: 3 are taken and -0.2 is
    // left.
    const int steps = static_cast<int>(std::lround(_unsimulated / kStep));
    if (steps <= 0) return;
    const float span = static_cast<float>(steps) * kStep;
    _unsimulated -= span;

    for (BodyTwin& each : _bodies) Sync(each);
    for (ColliderTwin& each : _colliders) Sync(each, span);
    for (int i = 0; i < steps && _world.GetBodyCount() > 0; ++i) {
        // Box2D clears the forces after a step, so they are applied anew before each.
        for (const Buoyancy* liquid : _liquids) Float(*liquid);
        _world.Step(kStep, kVelocityIterations, kPositionIterations);
    }
    for (BodyTwin& each : _bodies) {
        if (!each.twin) continue;
        Node& node = each.body->node();
        node.SetWorldPosition(FromBox2d(each.twin->GetPosition()))
            .SetWorldRotation(glm::degrees(each.twin->GetAngle()));
        // Lets the next `Sync` tell a node that its parent carried, whose local position is still
        // this, from one that was moved itself.
        each.localPosition = node.localPosition();
    }
    NoteTriggers();
    _contacts.Report(span);
}

bool PhysicsWorld::TakesPart(const Collider& collider) {
    const Ref<Body> body = collider.node().GetInParents<Body>();
    return !body || body->simulated();
}

void PhysicsWorld::PreSolve(b2Contact* contact, const b2Manifold*) {
    Collider& a = ColliderOf(*contact->GetFixtureA());
    Collider& b = ColliderOf(*contact->GetFixtureB());
    if (_contacts.Ignores(a.node(), b.node())) {
        // Holds for this step only: Box2D enables a contact again at its next update.
        contact->SetEnabled(false);
    } else {
        _contacts.Note(a, b);
    }
}

void PhysicsWorld::Sync(BodyTwin& each) {
    if (!each.body->moving()) return Release(each);
    const Node& node = each.body->node();
    b2BodyDef wanted = TwinAt(node, b2_dynamicBody);
    if (!each.twin) {
        const Body::Options& options = each.body->options();
        wanted.gravityScale = options.gravityScale;
        wanted.linearDamping = options.linearDamping;
        wanted.angularDamping = options.angularDamping;
        wanted.fixedRotation = options.freezeRotation;
        each.twin = _world.CreateBody(&wanted);
        return;
    }

    const b2Vec2 moved = wanted.position - each.twin->GetPosition();
    if (moved.Length() < kTolerance && std::abs(wanted.angle - each.twin->GetAngle()) < kTolerance) return;
    each.twin->SetTransform(wanted.position, wanted.angle);
    if (const bool carried = node.localPosition() == each.localPosition; carried && moved.Length() < kJumpDistance) {
        // Carried 0.1 to the right, a body gains 0.2 to the left. One that was moved itself, or
        // went too far, keeps its velocity.
        each.twin->SetLinearVelocity(each.twin->GetLinearVelocity() - kSlosh * moved);
    }
}

void PhysicsWorld::Sync(ColliderTwin& each, float seconds) {
    if (each.collider->trigger() || !TakesPart(*each.collider)) return Release(each);
    const Node& node = each.collider->node();
    const Ref<Body> body = node.GetInParents<Body>();
    // A body that is not moving, such as a static one, has no twin, so its colliders go on to a
    // host of their own.
    if (b2Body* twin = TwinOf(body.get())) {
        // The fixtures belong to the old host and must be destroyed through it before `host`
        // changes.
        if (each.host != twin) Release(each);
        each.host = twin;
        return Reshape(each, body->node());
    }

    if (!each.follows()) {
        Release(each);
        const b2BodyDef wanted = TwinAt(node, b2_kinematicBody);
        each.host = _world.CreateBody(&wanted);
    }
    Reshape(each, node);
    Chase(each, seconds);
}

void PhysicsWorld::Reshape(ColliderTwin& each, const Node& hostNode) {
    const Affine host = Affine::From(hostNode.worldPosition(), hostNode.worldRotation());
    // A Box2D body has a position and an angle but no scale, so the scale goes into the corners:
    // on a node scaled by 2, a corner at (1, 0) becomes (2, 0) for the host.
    const Affine shaping = host.Inverse() * each.collider->worldMatrix();
    const Affine& old = each.shaping;
    // New fixtures would lose the contacts that Box2D keeps for the old ones, so small differences
    // are let pass.
    if (!each.fixtures.empty() && Near(shaping.x, old.x) && Near(shaping.y, old.y) &&
        Near(shaping.origin, old.origin)) {
        return;
    }

    for (b2Fixture* fixture : each.fixtures) each.host->DestroyFixture(fixture);
    each.fixtures.clear();
    each.shaping = shaping;
    b2FixtureDef fixture;
    fixture.friction = each.collider->options().friction;
    fixture.restitution = each.collider->options().bounciness;
    fixture.density = each.collider->options().density;
    fixture.userData.pointer = reinterpret_cast<std::uintptr_t>(each.collider);
    for (const Collider::Piece& piece : each.collider->pieces()) {
        const PlacedPiece placed(piece, shaping);
        fixture.shape = placed.shape();
        if (fixture.shape) each.fixtures.push_back(each.host->CreateFixture(&fixture));
    }
}

// What the carrier did since the last frame it did to the bodies in it too, so the twin is simply put there. Only
// the rest of the way is travelled, pushing whatever is in it.
void PhysicsWorld::Chase(ColliderTwin& each, float seconds) {
    Node& node = each.collider->node();
    const Vec2 position = node.worldPosition();
    const float rotation = node.worldRotation();

    // Both stay zero if no carrier is known, as after a release: the host is then put in place and
    // pushes nothing.
    Vec2 way(0);
    float turn = 0;
    if (each.carrier) {
        // Where the node is, less where the carrier alone would have brought it. If the node sat 1
        // to the right of a carrier that is now at 5, it is expected at 6; found at 6.2, it has
        // 0.2 to travel.
        way = position - each.carrier->worldMatrix() * each.positionInCarrier;
        turn = ShortestTurn(rotation - each.carrier->worldRotation() - each.rotationInCarrier);
    }
    if (glm::length(way) > kJumpDistance || std::abs(turn) > kJumpDegrees) {
        way = Vec2(0);
        turn = 0;
    }
    // The host starts short of the node and reaches it at the end of the steps: 0.2 in 0.05
    // seconds is a speed of 4.
    each.host->SetTransform(ToBox2d(position - way), glm::radians(rotation - turn));
    each.host->SetLinearVelocity(ToBox2d(way / seconds));
    each.host->SetAngularVelocity(glm::radians(turn) / seconds);

    each.carrier = CarrierOf(node);
    if (!each.carrier) return;
    each.positionInCarrier = each.carrier->worldMatrix().Inverse() * position;
    each.rotationInCarrier = rotation - each.carrier->worldRotation();
}

void PhysicsWorld::Release(BodyTwin& each) {
    if (!each.twin) return;
    // Destroying the body destroys its fixtures too, so the colliders must let go of them first.
    for (ColliderTwin& collider : _colliders) {
        if (collider.host == each.twin) Release(collider);
    }
    _world.DestroyBody(std::exchange(each.twin, nullptr));
}

void PhysicsWorld::Release(ColliderTwin& each) {
    for (b2Fixture* fixture : each.fixtures) each.host->DestroyFixture(fixture);
    if (each.follows()) _world.DestroyBody(each.host);
    each = {each.collider};
}

b2Body* PhysicsWorld::TwinOf(const Body* body) const {
    const auto found = std::ranges::find(_bodies, body, &BodyTwin::body);
    return found == _bodies.end() ? nullptr : found->twin;
}

Node* PhysicsWorld::CarrierOf(Node& node) const {
    const auto inside = [&node](const BodyTwin& each) { return each.twin && each.body->node().IsInside(node); };
    // The nearest node, from this one upwards, that has a body with a twin inside. For a wall
    // whose parent also holds a moving pearl, it is that parent.
    if (std::ranges::any_of(_bodies, inside)) return &node;
    return node.parent() ? CarrierOf(*node.parent()) : nullptr;
}

// Each fixture floats as a ball of its area would.
void PhysicsWorld::Float(const Buoyancy& liquid) {
    const Buoyancy::Options& options = liquid.options();
    for (const ColliderTwin& each : _colliders) {
        if (each.follows() || _contacts.Ignores(liquid.node(), each.collider->node())) continue;
        for (const b2Fixture* fixture : each.fixtures) {
            b2Body& twin = *each.host;
            b2MassData unit;
            // At a density of 1, the mass is the area.
            fixture->GetShape()->ComputeMass(&unit, 1);
            const float area = unit.mass;
            const b2Vec2 center = twin.GetWorldPoint(unit.center);
            // A box of 2 by 2 has an area of 4 and counts as a ball of radius 1.13.
            const float immersion = liquid.Immersion(FromBox2d(center), std::sqrt(area / std::numbers::pi_v<float>));
            if (immersion == 0 || twin.GetMass() == 0) continue;

            // The weight of the liquid displaced, against gravity. In a liquid of density 2, a
            // sunken body of density 1 is lifted with twice its weight.
            twin.ApplyForce(-options.density * area * immersion * twin.GetGravityScale() * _world.GetGravity(), center,
                            true);
            // Each fixture slows the body by its share of the mass: two equal ones, both sunken,
            // count for half a step each, which makes one whole step of drag.
            const float wetTime = kStep * immersion * area * fixture->GetDensity() / twin.GetMass();
            twin.SetLinearVelocity(std::exp(-options.linearDrag * wetTime) * twin.GetLinearVelocity());
            twin.SetAngularVelocity(std::exp(-options.angularDrag * wetTime) * twin.GetAngularVelocity());
        }
    }
}

void PhysicsWorld::NoteTriggers() {
    ForEachCollider([this](Collider& trigger) {
        if (!trigger.trigger()) return;
        ForEachCollider([&](Collider& other) {
            const bool related = &other.node() == &trigger.node() || _contacts.Ignores(trigger.node(), other.node());
            // Two overlapping triggers come up twice, once from each side, and `Note` finds the
            // same entry for both.
            if (!related && Overlap(trigger, other)) _contacts.Note(trigger, other);
        });
    });
}

}  // namespace engine
