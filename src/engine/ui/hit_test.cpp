/*
 * Answers what lies under a point, and whether a node can be seen, pressed or used. Questions
 * about a point share one search, which walks the trees in drawing order and keeps the last
 * stopping node of the highest canvas order. Questions about a single node climb through its
 * parents instead, since a group or clip above it decides for all below.
 */
#include "engine/ui/hit_test.h"

#include <limits>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/boxes.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine::ui {
namespace {

// The first live component of a kind: one that is switched off does not hide a live one after it.
// `T` may also be an interface such as `PointerHandler`, hence the cast.
template <class T>
const T* Live(const Node& node) {
    for (const auto& component : node.components()) {
        if (const auto* found = dynamic_cast<const T*>(component.get()); found && component->live()) return found;
    }
    return nullptr;
}

/// Whether every group on or above a node passes a test.
template <class Test>
bool AllGroups(const Node& node, Test test) {
    const auto* group = Live<CanvasGroup>(node);
    return (!group || std::invoke(test, *group)) && (!node.parent() || AllGroups(*node.parent(), test));
}

bool StopsPresses(const Node& node) {
    const auto* graphic = Live<Graphic>(node);
    return (graphic && graphic->takesPresses()) || Live<PressArea>(node);
}

/// Inside out if they are apart, which tells that from a node of no size.
Rect Common(const Rect& a, const Rect& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

/// Walks a tree in drawing order, carrying the point down into each node's own space.
struct Search {
    void Visit(Node& node, Vec2 pointInParent, int order) {
        // A node of no size can't be hit itself, but its children may be.
        if (!node.active() || (node.children().empty() && node.size() == Vec2(0))) return;
        const Affine matrix = node.localMatrix();
        // Scaled to nothing, the matrix has no inverse to carry the point through.
        if (matrix.determinant() == 0) return;

        const Vec2 point = matrix.Inverse() * pointInParent;
        const bool inside = node.rect().Contains(point);
        // Children may reach beyond their parent, so a miss here ends the branch only if there are
        // none or a clip cuts them off.
        if (!inside && (node.children().empty() || Live<RectClip>(node))) return;
        if (const auto* group = Live<CanvasGroup>(node); group && !group->blocksPresses()) return;
        if (const auto* canvas = Live<Canvas>(node)) order = canvas->order();
        // On equal order the later node wins, as it is drawn on top. After hits with orders 0 and
        // 1, another with 0 changes nothing.
        if (inside && order >= hitOrder && StopsPresses(node)) {
            hit = node;
            hitOrder = order;
        }
        for (const auto& child : node.children()) Visit(*child, point, order);
    }

    Ref<Node> hit;
    int hitOrder = std::numeric_limits<int>::min();
};

}  // namespace

Ref<Node> HitTest(Vec2 worldPoint) {
    Search search;
    for (Node* root : scene::Roots()) {
        if (root == &scene::DeviceRoot() || !Engine::Current().covered()) search.Visit(*root, worldPoint, 0);
    }
    return search.hit;
}

bool IsPointerOverUi() {
    return static_cast<bool>(HitTest(Input::worldPoint()));
}

Ref<Node> PressReceiver(Vec2 worldPoint) {
    Node* node = HitTest(worldPoint).get();
    while (node && !Live<PointerHandler>(*node)) node = node->parent();
    return node;
}

std::optional<Vec2> FindPressPoint(const Node& node) {
    if (!CanBePressed(node)) return std::nullopt;
    // Up to 25 points are tried, the centre first; those near the edges find what shows around
    // something in front.
    constexpr std::array kFractions{0.5f, 0.3f, 0.7f, 0.08f, 0.92f};
    const Affine matrix = node.worldMatrix();
    for (const float y : kFractions) {
        for (const float x : kFractions) {
            const Vec2 point = matrix * node.rect().At({x, y});
            if (!Camera::view().Contains(point)) continue;
            if (const Ref<Node> hit = HitTest(point); hit && hit->IsInside(node)) return point;
        }
    }
    return std::nullopt;
}

bool IsShown(const Node& node) {
    if (!node.active() || node.worldMatrix().determinant() == 0) return false;
    if (!AllGroups(node, [](const CanvasGroup& group) { return group.alpha() > 0; })) return false;
    // Each further clip can only shrink this, so once it is inside out it stays so. A node of no
    // size within view still counts as shown.
    Rect seen = Common(WorldBounds(node), Camera::view());
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (Live<RectClip>(*above)) seen = Common(seen, WorldBounds(*above));
    }
    return seen.min.x <= seen.max.x && seen.min.y <= seen.max.y;
}

bool CanBePressed(const Node& node) {
    return node.active() && AllGroups(node, &CanvasGroup::blocksPresses);
}

bool IsInteractable(const Node& node) {
    const Ref<Control> control = node.Get<Control>();
    // A node without a control is judged by its groups alone.
    return (!control || control->interactable()) && AllGroups(node, &CanvasGroup::interactable);
}

Rect WorldBounds(const Node& node) {
    return BoxAround(node.worldMatrix(), node.rect());
}

}  // namespace engine::ui
