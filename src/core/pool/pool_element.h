#pragma once

#include "framework/prelude.h"

/// The base of what is pooled. It keeps its state from one use to the next; `OnDespawned` is the place to reset it.
class PoolElement : public Component {
public:
    void AssignSelf(Ref<NodePool> spawner) { pool = spawner; }

    /// Goes back to its pool, or is destroyed if it came from none. A delay counts unscaled time.
    void DespawnSelf(float delay = 0);

    virtual void OnSpawned() {}
    virtual void OnDespawned() {}
    virtual void SetPosition(Vec2 position) { node().SetWorldPosition(position); }
    virtual void SetRotation(float degrees) { node().SetWorldRotation(degrees); }
    virtual void SetScale(Vec2 scale) { node().SetScale(scale); }
    virtual void SetEulerAngles(float degrees) { SetRotation(degrees); }

private:
    Ref<NodePool> pool;
};

/// Goes back by itself, a moment after each spawn.
class AutoDespawn : public PoolElement {
public:
    float timeLife = 0.2f;

    void Enabled() override { DespawnSelf(timeLife); }
};
