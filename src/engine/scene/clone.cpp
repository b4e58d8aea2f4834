/*
 * Copies a subtree in two passes: first all nodes and components, noting which copy belongs to
 * which original, then the references between them.
 */
#include "engine/scene/clone.h"

namespace engine {

Node& Clone(const Node& original, Node& parent) {
    CloneMap map;
    std::vector<Component*> copies;
    const auto copyTree = [&](const auto& self, const Node& from, Node& to) -> void {
        map.Add(from, to);
        to.CopyPlacement(from);
        to.SetTag(from.tag()).SetLayer(from.layer()).SetActive(from.activeSelf());
        for (const auto& component : from.components()) {
            copies.push_back(&to.Attach(component->Duplicate()));
            map.Add(*component, *copies.back());
        }
        for (const auto& child : from.children()) self(self, *child, to.AddChild(child->name()));
    };
    return parent.BuildChild(original.name(), [&](Node& copy) {
        copyTree(copyTree, original, copy);
        // Waits until the whole tree is copied, because a component may refer to one that comes
        // later in it.
        for (Component* component : copies) component->Relink(map);
    });
}

}  // namespace engine
