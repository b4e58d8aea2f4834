// A list of handlers, each of which lasts as long as its owner:
//
//     MoneyManager::OnMoneyChanged.Subscribe(this, &MoneyPanel::Refresh);
//     button->onClick.Subscribe(this, [this] { Close(); });
//
// A handler may subscribe, unsubscribe or raise again; one added during a raise first hears the next.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/ref.h"

namespace engine {

using Action = std::function<void()>;

/// Runs an action that may be empty.
inline void Run(const Action& action) {
    if (action) action();
}

/// The same action for as long as `owner` lives, and nothing after that: for handing to what outlives a scene.
inline Action WhileAlive(AnyRef owner, Action action) {
    return [owner, action = std::move(action)] {
        if (owner.alive()) Run(action);
    };
}

template <class... Args>
class Event {
public:
    Event() = default;
    /// Listeners subscribe to one object; its copy starts with none.
    Event(const Event&) {}
    Event& operator=(const Event&) = delete;

    void Subscribe(AnyRef owner, std::function<void(Args...)> handler) {
        Sweep();
        _subscriptions.push_back(std::make_unique<Subscription>(Subscription{owner, std::move(handler)}));
    }

    template <class Owner, class Result, class Base, class... Params>
    void Subscribe(Owner* owner, Result (Base::*method)(Params...)) {
        Subscribe(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    /// Drops every handler of this owner.
    void Unsubscribe(AnyRef owner) {
        for (auto& subscription : _subscriptions) {
            if (subscription->owner == owner) subscription->owner = {};
        }
    }

    void Clear() {
        for (auto& subscription : _subscriptions) subscription->owner = {};
    }

    void Raise(Args... args) {
        const RaiseScope scope(_raising);
        for (std::size_t i = 0, count = _subscriptions.size(); i < count; ++i) {
            if (const Subscription& subscription = *_subscriptions[i]; subscription.owner.alive()) {
                subscription.handler(args...);
            }
        }
    }

private:
    struct Subscription {
        Handle owner;
        std::function<void(Args...)> handler;
    };

    struct RaiseScope {
        explicit RaiseScope(int& depth) : depth(++depth) {}
        ~RaiseScope() { --depth; }
        int& depth;
    };

    void Sweep() {
        if (_raising == 0) std::erase_if(_subscriptions, [](const auto& each) { return !each->owner.alive(); });
    }

    // Boxed, so that a running handler stays put when the list grows.
    std::vector<std::unique_ptr<Subscription>> _subscriptions;
    int _raising = 0;
};

}  // namespace engine
