// An `engine::Event` that any thread may subscribe to and unsubscribe from. It is raised on the main thread, where
// the handlers' owners live, and no lock is held while a handler runs.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/base/ref.h"

namespace Framework {

template <class... Args>
class ConcurrentEvent {
public:
    ConcurrentEvent() = default;
    /// Listeners subscribe to one object; its copy starts with none.
    ConcurrentEvent(const ConcurrentEvent&) {}

    void Subscribe(engine::AnyRef owner, std::function<void(Args...)> handler) {
        const std::scoped_lock lock(_mutex);
        _subscriptions.push_back(std::make_shared<Subscription>(owner, std::move(handler)));
    }

    /// Drops every handler of this owner, even from a raise that is under way.
    void Unsubscribe(engine::AnyRef owner) {
        const std::scoped_lock lock(_mutex);
        for (const auto& each : _subscriptions) {
            if (each->owner == owner) each->dropped = true;
        }
    }

    void Raise(Args... args) {
        for (const auto& each : Listeners()) {
            if (each->listens()) each->handler(args...);
        }
    }

private:
    struct Subscription {
        engine::Handle owner;
        std::function<void(Args...)> handler;
        std::atomic<bool> dropped = false;

        bool listens() const { return !dropped && owner.alive(); }
    };

    std::vector<std::shared_ptr<Subscription>> Listeners() {
        const std::scoped_lock lock(_mutex);
        std::erase_if(_subscriptions, [](const auto& each) { return !each->listens(); });
        return _subscriptions;
    }

    std::mutex _mutex;
    std::vector<std::shared_ptr<Subscription>> _subscriptions;
};

}  // namespace Framework
