/*
 * Counts a node's direct children and searches the tree below it by name. Both searches test names
 * with IsMatchWith, never test the parent itself, and answer null for no name or no match.
 */
#include "framework/extensions/tranform_extension.h"

#include <algorithm>
#include <queue>

namespace Framework::TranformExtension {

int GetChildCount(const Node& trans, bool includeInactive) {
    const auto counts = [&](const auto& child) { return includeInactive || child->activeSelf(); };
    return static_cast<int>(std::ranges::count_if(trans.children(), counts));
}

Ref<Node> FindDeepChildBFS(const Node& parent, std::optional<std::string_view> childName, EStringMatchType matchType) {
    if (!childName) return nullptr;
    std::queue<const Node*> waiting;
    // The front node is popped only after its children have been queued, so nearer levels are
    // finished before deeper ones begin.
    for (waiting.push(&parent); !waiting.empty(); waiting.pop()) {
        for (const auto& child : waiting.front()->children()) {
            if (StringExtension::IsMatchWith(child->name(), *childName, matchType)) return *child;
            waiting.push(child.get());
        }
    }
    return nullptr;
}

Ref<Node> FindDeepChildDFS(const Node& parent, std::optional<std::string_view> childName, EStringMatchType matchType) {
    if (!childName) return nullptr;
    for (const auto& child : parent.children()) {
        if (StringExtension::IsMatchWith(child->name(), *childName, matchType)) return *child;
        // A child's whole subtree is searched before its next sibling is tested.
        if (const Ref<Node> below = FindDeepChildDFS(*child, childName, matchType)) return below;
    }
    return nullptr;
}

}  // namespace Framework::TranformExtension
