/*
 * Enters a body in the current physics world while it is enabled, and asks that world for its
 * velocity.
 */
#include "engine/physics/body.h"

#include "engine/physics/world.h"

namespace engine {

Vec2 Body::velocity() const {
    return PhysicsWorld::Current().VelocityOf(*this);
}

void Body::Enabled() {
    PhysicsWorld::Current().Add(*this);
}

void Body::Disabled() {
    PhysicsWorld::Current().Remove(*this);
}

}  // namespace engine
