// A map for many threads. Whatever changes a key holds that key's lock throughout, its callback included, so a
// read-modify-write is atomic and holds up no other key. Reads wait for no key.
#pragma once

#include <map>
#include <optional>
#include <shared_mutex>
#include <type_traits>
#include <utility>

#include "sdk/util/lock_map.h"

namespace sdk {

template <class Key, class Value>
class VConcurrentDict {
public:
    /// No value stands for an absent key, and a callback that returns none removes the key.
    using Maybe = std::optional<Value>;

    Maybe Find(const Key& key) const {
        const std::shared_lock lock(_mutex);
        const auto entry = _entries.find(key);
        return entry == _entries.end() ? Maybe() : entry->second;
    }

    /// Throws if the key is absent.
    Value operator[](const Key& key) const { return Find(key).value(); }
    Value GetOrDefault(const Key& key, Value fallback) const { return Find(key).value_or(std::move(fallback)); }

    std::map<Key, Value> Snapshot() const {
        const std::shared_lock lock(_mutex);
        return _entries;
    }

    template <class Function>
    Maybe Compute(const Key& key, Function&& function) {
        const auto held = _lockMap.Lock(key);
        return Store(key, function(Find(key)));
    }

    /// Returns whether the key was there, and what it holds now. A callback with no result leaves it as it is.
    template <class Function>
    std::pair<bool, Maybe> ComputeIfPresent(const Key& key, Function&& function) {
        const auto held = _lockMap.Lock(key);
        Maybe old = Find(key);
        if (!old) return {false, std::nullopt};
        return {true, Apply(key, old, [&] { return function(*old); })};
    }

    /// Returns whether the callback ran, and what the key holds now. A callback with no result leaves it absent.
    template <class Function>
    std::pair<bool, Maybe> ComputeIfAbsent(const Key& key, Function&& function) {
        const auto held = _lockMap.Lock(key);
        Maybe old = Find(key);
        if (old) return {false, std::move(old)};
        return {true, Apply(key, old, function)};
    }

    Value GetOrSet(const Key& key, Value value) {
        if (Maybe current = Find(key)) return *current;
        return *ComputeIfAbsent(key, [&] { return std::move(value); }).second;
    }

    /// Stores the value, over any other.
    void Add(const Key& key, Value value) {
        Compute(key, [&](const Maybe&) { return std::move(value); });
    }

    bool Replace(const Key& key, Value value) {
        return ComputeIfPresent(key, [&](const Value&) { return std::move(value); }).first;
    }

    bool Remove(const Key& key) {
        return ComputeIfPresent(key, [](const Value&) { return std::nullopt; }).first;
    }

    bool Contains(const Key& key, const Value& value) {
        const auto held = _lockMap.Lock(key);
        return Find(key) == value;
    }

    void Clear() {
        const auto held = _lockMap.LockAll();
        const std::scoped_lock lock(_mutex);
        _entries.clear();
    }

private:
    template <class Function>
    Maybe Apply(const Key& key, const Maybe& old, Function&& function) {
        if constexpr (std::is_void_v<decltype(function())>) {
            function();
            return old;
        } else {
            return Store(key, function());
        }
    }

    Maybe Store(const Key& key, Maybe value) {
        const std::scoped_lock lock(_mutex);
        if (value) {
            _entries.insert_or_assign(key, *value);
        } else {
            _entries.erase(key);
        }
        return value;
    }

    LockMap<Key> _lockMap;
    mutable std::shared_mutex _mutex;
    std::map<Key, Value> _entries;
};

}  // namespace sdk
