// The current scene, and the way from one to the next. A scene is a function that builds a tree of nodes.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace engine::scene {

using Builder = std::function<void(Node& root)>;

void Register(std::string name, Builder build);

/// A scene that is ready to take over, and does so at the start of the first frame after `AllowActivation`.
class Loading {
public:
    /// Where a load stands while its activation is held.
    static constexpr float kReady = 0.9f;

    float progress() const { return *_state == State::Active ? 1 : kReady; }
    void AllowActivation();

private:
    friend Loading Load(std::string_view nameOrPath);
    friend void ActivatePending();
    enum class State { Held, Active };

    explicit Loading(std::string name) : _name(std::move(name)), _state(std::make_shared<State>(State::Held)) {}

    std::string _name;
    std::shared_ptr<State> _state;
};

/// Takes a scene's name, or a path whose file is named after it. Throws if there is no such scene.
Loading Load(std::string_view nameOrPath);

/// Stops the current scene where it stands, for a player who is leaving it: until the next scene takes over, nothing
/// in it ticks, and the tasks and tweens that it owns wait. What outlives scenes, and the device, go on.
void Halt();
bool Halted();
/// Whether `owner` is in the scene that has been halted, and so must wait.
bool IsHalted(Handle owner);

const std::string& Name();
Node& Root();
/// The parent of what outlives scenes.
Node& KeptRoot();
/// The parent of what the device shows over the game. It goes on ticking while it covers the game.
Node& DeviceRoot();
/// All three, in tree order: kept, scene, device.
std::array<Node*, 3> Roots();

/// The game's first `T` on an active node, in tree order.
template <class T>
Ref<T> FindFirst() {
    const Ref<T> kept = KeptRoot().GetInChildren<T>();
    return kept ? kept : Root().GetInChildren<T>();
}

/// Every `T` on an active node of the game, in tree order.
template <class T>
std::vector<Ref<T>> FindAll() {
    std::vector<Ref<T>> all;
    const auto collect = [&all](const auto& self, const Node& node) -> void {
        if (!node.active()) return;
        for (const auto& component : node.components()) {
            if (auto* found = dynamic_cast<T*>(component.get())) all.emplace_back(found, component->handle());
        }
        for (const auto& child : node.children()) self(self, *child);
    };
    collect(collect, KeptRoot());
    collect(collect, Root());
    return all;
}

// For the frame loop.
void ActivatePending();
void UnloadAll();

}  // namespace engine::scene
