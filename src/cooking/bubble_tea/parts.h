// What goes into a cup and onto it. All but the label fall into place, until the drink is finished.
#pragma once

#include "core/pool/pool_element.h"

namespace BubbleTeaGame {

class ItemBase : public PoolElement {
public:
    // Set by the scene.
    Ref<Body> Rb;
    Ref<Collider> ItemCollider;

    /// Lets it go from a place in its holder.
    virtual void Setup(Vec2 position) { node().SetLocalPosition(position); }
    /// Leaves only its picture.
    virtual void RemoveCollider();
    /// Off, it stays where it is and nothing bumps into it.
    void SetActiveCollider(bool active);
};

/// A pearl.
class Bubble : public ItemBase {
public:
    void Setup(Vec2 position) override;
    void SetIsDropped(bool dropped) { _isDropped = dropped; }
    /// Once, timed for its landing.
    void PlaySound();
    void Vibrating();

private:
    bool _isDropped = false;
};

class Topping : public ItemBase {
public:
    void Setup(Vec2 position) override;

    void CollisionEntered(Collider& other) override;

private:
    bool _isDropped = false;
};

/// Pops in above the cup, then falls onto its rim.
class Lid : public ItemBase {
public:
    // Set by the scene.
    /// Keeps the contents in.
    Ref<Collider> _secondCollider;

    void Setup(Vec2 position) override;
    void RemoveCollider() override;
    void OnDespawned() override { SetDefaultScale(); }

    void Created() override;
    void CollisionEntered(Collider& other) override;

private:
    void SetDefaultScale() { node().SetScale(0); }

    Vec2 _initialScale{1};
};

class Straw : public ItemBase {
public:
    // Set by the scene.
    /// Where it is drunk from.
    Ref<Node> Tip;

    void Setup(Vec2 position) override;

    void CollisionEntered(Collider& other) override;
};

class Label : public PoolElement {};

}  // namespace BubbleTeaGame
