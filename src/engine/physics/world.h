// Keeps a Box2D world in step with the scene. For this folder only.
//
// A moving body has a dynamic twin, which bears the fixtures of its colliders. Every other solid collider has a
// kinematic twin that chases its node. Triggers have none: they are overlap tests.
#pragma once

#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/buoyancy.h"
#include "engine/physics/contacts.h"
#include "engine/physics/shapes.h"

namespace engine {

class PhysicsWorld : b2ContactListener {
public:
    PhysicsWorld();
    static PhysicsWorld& Current();

    void Add(Body& body) { _bodies.push_back({&body}); }
    void Add(Collider& collider) { _colliders.push_back({&collider}); }
    void Add(Buoyancy& liquid) { _liquids.push_back(&liquid); }
    void Remove(const Body& body);
    void Remove(const Collider& collider);
    void Remove(const Buoyancy& liquid) { std::erase(_liquids, &liquid); }

    /// Simulates as many fixed steps as are due, moves the nodes and reports the contacts.
    void Advance(float seconds);

    Contacts& contacts() { return _contacts; }
    Vec2 VelocityOf(const Body& body) const;

    /// Visits the colliders that take part. `visit` must not enable or disable any.
    template <class Visit>
    void ForEachCollider(Visit visit) const {
        for (const ColliderTwin& each : _colliders) {
            if (TakesPart(*each.collider)) visit(*each.collider);
        }
    }

private:
    struct BodyTwin {
        Body* body;
        b2Body* twin = nullptr;
        /// Where the simulation last left the node, in its parent.
        Vec2 localPosition{0};
    };

    struct ColliderTwin {
        Collider* collider;
        /// Its own kinematic twin, or its body's.
        b2Body* host = nullptr;
        std::vector<b2Fixture*> fixtures{};
        /// From the pieces to the host, as the fixtures were made.
        Affine shaping{};

        /// The nearest node above that has moving bodies in it, and where the collider last was in that node.
        Ref<Node> carrier{};
        Vec2 positionInCarrier{0};
        float rotationInCarrier = 0;

        bool follows() const { return host && host->GetType() == b2_kinematicBody; }
    };

    static bool TakesPart(const Collider& collider);
    void PreSolve(b2Contact* contact, const b2Manifold*) override;

    void Sync(BodyTwin& each);
    void Sync(ColliderTwin& each, float seconds);
    void Reshape(ColliderTwin& each, const Node& hostNode);
    void Chase(ColliderTwin& each, float seconds);
    void Release(BodyTwin& each);
    void Release(ColliderTwin& each);
    b2Body* TwinOf(const Body* body) const;
    Node* CarrierOf(Node& node) const;

    void Float(const Buoyancy& liquid);
    void NoteTriggers();

    b2World _world;
    // Each leaves its list when it is disabled, which is before it is destroyed.
    std::vector<BodyTwin> _bodies;
    std::vector<ColliderTwin> _colliders;
    std::vector<const Buoyancy*> _liquids;
    Contacts _contacts;
    float _unsimulated = 0;
};

}  // namespace engine
