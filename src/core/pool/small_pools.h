// Pools for code that looks after one template by itself. `T` is a component on the template's node.
#pragma once

#include <cstdint>
#include <list>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/base/time.h"
#include "engine/pool/object_pool.h"
#include "engine/scene/scene.h"
#include "framework/prelude.h"

/// Its user gives each item back.
template <class T>
class PoolerBase : public Component {
public:
    Ref<T> Get() { return Pool().Take(); }
    void Release(Ref<T> item) { Pool().Return(item); }

protected:
    ObjectPool<Ref<T>>& Pool() {
        if (!_pool) throw std::logic_error("You need to call InitPool before using it.");
        return *_pool;
    }

    void InitPool(Template prefab, std::size_t initial, std::size_t max, bool collectionChecks) {
        _prefab = std::move(prefab);
        _pool.emplace(typename ObjectPool<Ref<T>>::Options{
            .create = [this] { return CreateSetup(); },
            .onTake = [this](Ref<T>& item) { GetSetup(*item); },
            .onReturn = [this](Ref<T>& item) { ReleaseSetup(*item); },
            .onDestroy = [this](Ref<T>& item) { DestroySetup(*item); },
            .checkDoubleReturn = collectionChecks,
            .capacity = initial,
            .maxIdle = max,
        });
    }

    virtual Ref<T> CreateSetup() { return _prefab.Instantiate(scene::Root()).template Get<T>(); }
    virtual void GetSetup(T& item) { item.node().SetActive(true); }
    virtual void ReleaseSetup(T& item) { item.node().SetActive(false); }
    virtual void DestroySetup(T& item) { item.node().Destroy(); }

private:
    Template _prefab;
    std::optional<ObjectPool<Ref<T>>> _pool;
};

class Item : public Component {};

/// The least that a pooler has to do.
class ItemSpawner : public PoolerBase<Item> {
public:
    // Set by the scene.
    Template _itemPrefab;

    void Started() override {
        InitPool(_itemPrefab, 10, 20, false);
        Release(Get());
    }

private:
    void GetSetup(Item& item) override { item.node().SetActive(true).SetWorldPosition(Vec2(0)); }
};

/// Nothing is given back: it asks its items, at most once a frame, whether they are still in use.
template <class T>
class PoolPolling {
public:
    explicit PoolPolling(Template prefab) : prefab(std::move(prefab)) {}
    virtual ~PoolPolling() = default;

    T& Get() {
        if (std::exchange(lastCheckFrame, Time::frame()) != Time::frame()) CheckInUse();
        if (pool.empty()) pool.push_back(prefab.Instantiate(scene::Root()).template Get<T>());
        inuse.splice(inuse.end(), pool, pool.begin());
        inuse.back()->node().SetActive(true);
        return *inuse.back();
    }

protected:
    virtual bool IsActive(T& item) = 0;

private:
    void CheckInUse() {
        for (auto next = inuse.begin(); next != inuse.end();) {
            const auto item = next++;
            if (IsActive(**item)) continue;
            (*item)->node().SetActive(false);
            pool.splice(pool.end(), inuse, item);
        }
    }

    Template prefab;
    // Items move between the two with their list nodes, so steady use allocates nothing.
    std::list<Ref<T>> pool;
    std::list<Ref<T>> inuse;
    std::int64_t lastCheckFrame = -1;
};
