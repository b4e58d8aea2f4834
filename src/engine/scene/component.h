// A behaviour attached to a node. Derive from it and override the callbacks that you need; each is named after the
// moment at which it runs. Destruction waits for the end of the frame, so `this` is good for a whole callback.
#pragma once

#include <memory>

#include "engine/base/ref.h"

namespace engine {

class CloneMap;
class Collider;
class Node;
class Painter;

class Component : public Entity {
public:
    Component() = default;
    /// A copy belongs to no node yet, and begins its life afresh.
    Component(const Component& other) : Entity(other), _enabled(other._enabled) {}

    /// Not yet available in a constructor.
    Node& node() const { return *_node; }
    /// On `ancestor` or below it; false while it is on no node.
    bool IsInside(const Node& ancestor) const;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an active node: between `Enabled` and `Disabled`.
    bool live() const { return _live; }

    /// Takes this component off its node at the end of the frame.
    void Destroy();

    /// Ends every `Routine` of this component. Being disabled or deactivated does the same.
    void StopAllRoutines() { ++_routineEpoch; }
    int routineEpoch() const { return _routineEpoch; }

    /// Once, when its node is first active. The builder has set every field by then.
    virtual void Created() {}
    virtual void Enabled() {}
    /// Once, in the frame of its first `Tick`, before anything ticks.
    virtual void Started() {}
    virtual void Tick() {}
    virtual void Disabled() {}
    /// Once, if it was created. Whatever is destroyed with it is still there.
    virtual void Destroyed() {}

    virtual void AppPaused(bool /*paused*/) {}
    virtual void AppFocused(bool /*focused*/) {}
    virtual void AppQuit() {}

    // Physics: sent to the components on a collider's node.
    virtual void CollisionEntered(Collider& /*other*/) {}
    virtual void TriggerEntered(Collider& /*other*/) {}
    virtual void TriggerExited(Collider& /*other*/) {}
    virtual void ColliderPressed() {}
    virtual void ColliderReleased() {}

    // The later phases of a frame, for components that animate, lay out or draw.
    virtual void Animate() {}
    virtual void Arrange() {}
    /// Changes how this node and all below it are drawn. Runs before any `Draw` of the node.
    virtual void PrepareDraw(Painter& /*painter*/) {}
    virtual void Draw(Painter& /*painter*/) {}

    /// For `Clone`: a copy of this component. Throws unless it is overridden.
    virtual std::unique_ptr<Component> Duplicate() const;
    /// For `Clone`: points the copy's references at the copies of what they pointed at.
    virtual void Relink(const CloneMap& /*map*/) {}

private:
    friend class Node;
    friend struct Lifecycle;

    Node* _node = nullptr;
    int _routineEpoch = 0;
    bool _enabled = true;
    bool _created = false;
    bool _live = false;
    bool _started = false;
    bool _retired = false;
};

}  // namespace engine
