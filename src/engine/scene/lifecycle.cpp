/*
 * Keeps each component's flags in step with its node's activity, and runs the callbacks that a
 * change calls for. `Sync` is the heart of it: building, activating, enabling and retiring all end
 * there. Components join a shared list when they are created, and the frame's phases walk that
 * list. Destruction is only noted at first; `DestroyDoomed` later runs the last callbacks and
 * frees what was noted.
 */
#include "engine/scene/lifecycle.h"

#include <utility>

#include "engine/base/console.h"
#include "engine/base/static.h"

namespace engine {
namespace {

// These hold references rather than pointers, so an entry whose object has been freed reads as
// null.
struct Rosters {
    std::vector<Ref<Component>> created;
    /// A stack of the subtrees being visited. Callbacks may reshape the tree, so each is listed before it is told.
    std::vector<Ref<Component>> visiting;
    std::vector<Ref<Node>> doomedNodes;
    std::vector<Ref<Component>> doomedComponents;
};

Static<Rosters> rosters;

void List(const Node& node) {
    for (const auto& component : node.components()) rosters->visiting.emplace_back(*component);
    for (const auto& child : node.children()) List(*child);
}

// Visits can nest, as a callback may activate another subtree. An inner visit lists its components
// above `end` and trims them again, so this one's entries stay put. Indices are used because the
// vector may grow and move.
void VisitTree(const Node& node, void (*visit)(Component&)) {
    auto& visiting = rosters->visiting;
    const std::size_t first = visiting.size();
    List(node);
    for (std::size_t i = first, end = visiting.size(); i < end; ++i) {
        if (Component* component = visiting[i].get()) visit(*component);
    }
    visiting.resize(first);
}

/// Also reaches the components that `visit` itself creates.
template <class Visit>
void VisitCreated(const Node* within, Visit visit) {
    for (std::size_t i = 0; i < rosters->created.size(); ++i) {
        Component* component = rosters->created[i].get();
        if (component && (!within || component->node().IsInside(*within))) console::Guarded([&] { visit(*component); });
    }
}

}  // namespace

void Lifecycle::Construct(Node& node, const std::function<void(Node&)>& build) {
    node._underConstruction = true;
    // Being inactive here lets `Refresh` see a change once the node comes alive, and keeps what is
    // built below it asleep.
    node._active = false;
    build(node);
    node._underConstruction = false;
    Refresh(node);
}

void Lifecycle::MarkActive(Node& node) {
    // A parent is settled before its children, which read its new state.
    node._active = node._activeSelf && !node._underConstruction && (!node._parent || node._parent->_active);
    for (const auto& child : node._children) MarkActive(*child);
}

void Lifecycle::Refresh(Node& node) {
    const bool wasActive = node._active;
    MarkActive(node);
    // If this node's own state did not change, nothing below it did either, and no component needs
    // telling.
    if (node._active != wasActive) VisitTree(node, Sync);
}

void Lifecycle::Sync(Component& component) {
    // `Created` asks only for an active node, so a disabled component gets it too. The flag is set
    // before the call, so a callback that leads back here cannot run it twice.
    if (!component._created && !component._retired && component.node().active()) {
        component._created = true;
        rosters->created.emplace_back(component);
        console::Guarded([&] { component.Created(); });
    }
    // Worked out after `Created`, so a component that disables itself there never gets `Enabled`.
    const bool live = component._enabled && !component._retired && component.node().active();
    if (!live) component.StopAllRoutines();
    if (live == component._live) return;
    // Set before the callback: if `Enabled` disables the component, the nested call sees it as
    // live and runs `Disabled`.
    component._live = live;
    console::Guarded([&] { live ? component.Enabled() : component.Disabled(); });
}

void Lifecycle::Doom(Node& node) {
    rosters->doomedNodes.emplace_back(node);
}

void Lifecycle::Doom(Component& component) {
    rosters->doomedComponents.emplace_back(component);
}

void Lifecycle::Retire(Component& component) {
    if (std::exchange(component._retired, true)) return;
    // Being retired counts as not live, so `Disabled` comes before `Destroyed`. One that was never
    // created gets neither, nor a late `Created`.
    Sync(component);
    if (component._created) console::Guarded([&] { component.Destroyed(); });
}

void Lifecycle::Retire(Node& node) {
    VisitTree(node, Retire);
}

void Lifecycle::DestroyDoomed() {
    auto& nodes = rosters->doomedNodes;
    auto& components = rosters->doomedComponents;
    // Last callbacks may doom more, so the lists are walked by index and until both stay empty.
    while (!nodes.empty() || !components.empty()) {
        for (std::size_t i = 0; i < components.size(); ++i) {
            // A component doomed twice is already freed at its second entry, which then reads as
            // null.
            if (Component* component = components[i].get()) {
                Retire(*component);
                std::erase_if(component->node()._components, [&](const auto& each) { return each.get() == component; });
            }
        }
        components.clear();
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            if (Node* node = nodes[i].get()) {
                // The whole subtree gets its last callbacks while it is still attached.
                Retire(*node);
                node->Detach();
            }
        }
        nodes.clear();
    }
    // Drops the entries of freed components; the rest keep their order, and with it the order of
    // the phases.
    std::erase_if(rosters->created, [](const Ref<Component>& component) { return !component; });
}

void Lifecycle::StartNew(const Node* within) {
    VisitCreated(within, [](Component& component) {
        // Liveness is tested first, so a component that is not live stays unmarked and can start
        // in a later frame.
        if (component._live && !std::exchange(component._started, true)) component.Started();
    });
}

void Lifecycle::RunPhase(void (Component::*phase)(), const Node* within) {
    // Only `Tick` waits for `Started`: what is spawned late in a frame is still posed and laid out before it is drawn.
    const bool needsStart = phase == &Component::Tick;
    VisitCreated(within, [&](Component& component) {
        // Tested when its turn comes, so a component disabled earlier in the same phase is passed
        // over.
        if (component._live && (component._started || !needsStart)) (component.*phase)();
    });
}

void Lifecycle::Broadcast(const std::function<void(Component&)>& tell) {
    VisitCreated(nullptr, [&](Component& component) {
        // Asks about the node and not `_live`, so disabled components are told as well.
        if (component.node().active()) tell(component);
    });
}

}  // namespace engine
