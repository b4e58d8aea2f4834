/*
 * Clears, counts and searches a node's children, and changes one axis of its transform at a time.
 * The position and scale setters write a whole vector, taking the other axis from the node's
 * present value in the same space. The Add functions read the present value, add to it and go
 * through the matching setter, so world and local changes each stay in their own space.
 */
#pragma once

#include <optional>
#include <type_traits>

#include "framework/extensions/string_extension.h"
#include "framework/prelude.h"

namespace Framework::TranformExtension {

/// Spares the children that match the name, and those that carry an `ExceptChildType`.
template <class ExceptChildType = void>
void DestroyAllChildren(Node& node, std::optional<std::string_view> exceptChildName = {},
                        EStringMatchType matchType = EStringMatchType::Exactly) {
    // Only direct children are looked at, so a match deeper down does not spare the child above
    // it.
    for (auto child = node.children().rbegin(); child != node.children().rend(); ++child) {
        // Without a name this test spares nobody. An empty name given with a Contains match is
        // found in every name, so it spares every child.
        if (exceptChildName && StringExtension::IsMatchWith((*child)->name(), *exceptChildName, matchType)) continue;
        // Left out of the build for void, when there is no component type to ask for.
        if constexpr (!std::is_void_v<ExceptChildType>) {
            if ((*child)->Get<ExceptChildType>()) continue;
        }
        (*child)->Destroy();
    }
}

int GetChildCount(const Node& trans, bool includeInactive);

// The first node below `parent` whose name matches, active or not.

/// Level by level.
Ref<Node> FindDeepChildBFS(const Node& parent, std::optional<std::string_view> childName,
                           EStringMatchType matchType = EStringMatchType::Exactly);
/// In tree order.
Ref<Node> FindDeepChildDFS(const Node& parent, std::optional<std::string_view> childName,
                           EStringMatchType matchType = EStringMatchType::Exactly);

// One axis at a time. The world is flat, so things move and scale along X and Y and turn about Z.

inline void SetPosX(Node& node, float x) {
    // Taking y from localPosition here would shift a node whose parent is not at the origin.
    node.SetWorldPosition({x, node.worldPosition().y});
}
inline void SetPosY(Node& node, float y) {
    node.SetWorldPosition({node.worldPosition().x, y});
}
inline void SetLocalPosX(Node& node, float x) {
    node.SetLocalPosition({x, node.localPosition().y});
}
inline void SetLocalPosY(Node& node, float y) {
    node.SetLocalPosition({node.localPosition().x, y});
}
inline void SetEulerAngleZ(Node& node, float degrees) {
    node.SetWorldRotation(degrees);
}
inline void SetLocalEulerAngleZ(Node& node, float degrees) {
    node.SetRotation(degrees);
}
inline void SetLocalScaleX(Node& node, float x) {
    node.SetScale({x, node.scale().y});
}
inline void SetLocalScaleY(Node& node, float y) {
    node.SetScale({node.scale().x, y});
}

inline void AddPosX(Node& node, float x) {
    SetPosX(node, node.worldPosition().x + x);
}
inline void AddPosY(Node& node, float y) {
    SetPosY(node, node.worldPosition().y + y);
}
inline void AddLocalPosX(Node& node, float x) {
    SetLocalPosX(node, node.localPosition().x + x);
}
inline void AddLocalPosY(Node& node, float y) {
    SetLocalPosY(node, node.localPosition().y + y);
}
inline void AddEulerAngleZ(Node& node, float degrees) {
    SetEulerAngleZ(node, node.worldRotation() + degrees);
}
inline void AddLocalEulerAngleZ(Node& node, float degrees) {
    SetLocalEulerAngleZ(node, node.rotation() + degrees);
}
inline void AddLocalScaleX(Node& node, float x) {
    // Adds rather than multiplies: a scale of 2 with x at 0.5 becomes 2.5, not 1.
    SetLocalScaleX(node, node.scale().x + x);
}
inline void AddLocalScaleY(Node& node, float y) {
    SetLocalScaleY(node, node.scale().y + y);
}

}  // namespace Framework::TranformExtension
