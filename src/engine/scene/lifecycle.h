// The engine's own side of nodes and components: it decides when each callback is due, and runs it.
#pragma once

#include <functional>

#include "engine/scene/node.h"

namespace engine {

struct Lifecycle {
    /// Runs `build` on a node that stays inactive meanwhile, then lets it come alive.
    static void Construct(Node& node, const std::function<void(Node&)>& build);
    /// Brings a subtree up to date after its activity may have changed.
    static void Refresh(Node& node);
    static void Sync(Component& component);

    static void Doom(Node& node);
    static void Doom(Component& component);
    static void DestroyDoomed();
    /// Runs the last callbacks of a subtree that is about to be freed.
    static void Retire(Node& node);

    // The phases of a frame. With `within`, only for what is inside that node.
    static void StartNew(const Node* within = nullptr);
    static void RunPhase(void (Component::*phase)(), const Node* within = nullptr);
    /// Tells every component on an active node, in the order they were created.
    static void Broadcast(const std::function<void(Component&)>& tell);

private:
    static void MarkActive(Node& node);
    static void Retire(Component& component);
};

}  // namespace engine
