// Locks on single keys, and one on all of them. A thread may take again a key that it holds.
#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <utility>

namespace sdk {

template <class Key>
class LockMap {
public:
    /// One level of a key's lock, held for as long as this lives.
    class LockKey {
    public:
        LockKey(LockKey&& other) noexcept
            : _lockMap(std::exchange(other._lockMap, nullptr)), _key(std::move(other._key)) {}
        ~LockKey() {
            if (_lockMap) _lockMap->Release(_key);
        }

    private:
        friend LockMap;
        LockKey(LockMap& lockMap, Key key) : _lockMap(&lockMap), _key(std::move(key)) {}

        LockMap* _lockMap;
        Key _key;
    };

    class LockAllKey {
    public:
        LockAllKey(const LockAllKey&) = delete;
        ~LockAllKey() { _lockMap.UnlockAll(); }

    private:
        friend LockMap;
        explicit LockAllKey(LockMap& lockMap) : _lockMap(lockMap) {}

        LockMap& _lockMap;
    };

    [[nodiscard]] std::optional<LockKey> TryLock(const Key& key) {
        const std::scoped_lock lock(_mutex);
        if (!Acquire(key)) return std::nullopt;
        return LockKey(*this, key);
    }

    [[nodiscard]] LockKey Lock(const Key& key) {
        std::unique_lock lock(_mutex);
        _released.wait(lock, [&] { return Acquire(key); });
        return LockKey(*this, key);
    }

    /// Bars new key locks and waits for the held ones to end. A thread that holds a key would wait for itself.
    [[nodiscard]] LockAllKey LockAll() {
        std::unique_lock lock(_mutex);
        _released.wait(lock, [&] { return !_lockAll; });
        _lockAll = true;
        _released.wait(lock, [&] { return _owners.empty(); });
        return LockAllKey(*this);
    }

private:
    struct Owner {
        std::thread::id threadId;
        int codeDepth = 0;
    };

    bool Acquire(const Key& key) {
        const auto self = std::this_thread::get_id();
        const auto owner = _owners.find(key);
        // The holder gets in even while `LockAll` waits, which is waiting for that very holder.
        if (owner == _owners.end() ? _lockAll : owner->second.threadId != self) return false;
        ++_owners.try_emplace(key, self).first->second.codeDepth;
        return true;
    }

    void Release(const Key& key) {
        const std::scoped_lock lock(_mutex);
        if (--_owners.at(key).codeDepth > 0) return;
        _owners.erase(key);
        _released.notify_all();
    }

    void UnlockAll() {
        const std::scoped_lock lock(_mutex);
        _lockAll = false;
        _released.notify_all();
    }

    std::mutex _mutex;
    std::condition_variable _released;
    std::unordered_map<Key, Owner> _owners;
    bool _lockAll = false;
};

}  // namespace sdk
