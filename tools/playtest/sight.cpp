/*
 * Works out what a player could see, press and read in the current scene. Presses reach a node in
 * two ways: through the interface, by InterfacePoint, or through a collider in the world, by
 * ColliderPoint, which counts only where no interface lies above it. TapPoint asks both for one
 * node, and Targets walks the whole scene with them. The points and node pointers describe this
 * moment, so they must be asked for again once the scene has moved on.
 */
#include "playtest/sight.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "playtest/selector.h"

namespace playtest {
namespace {

using namespace engine;

// Being suspended while covered does not count as background, so InterfacePoint still finds
// controls then. ReachesWorld refuses colliders during any suspension.
bool InBackground() {
    return Engine::Current().suspended() && !Engine::Current().covered();
}

bool ReachesWorld(Vec2 point) {
    return Camera::view().Contains(point) && !Engine::Current().suspended() && !ui::HitTest(point);
}

/// Its middle if that is free, or else a point towards one of its corners.
std::optional<Vec2> FreePoint(const Collider& collider) {
    const Vec2 middle = collider.InnerPoint();
    std::vector<Vec2> points{middle};
    for (const Collider::Piece& piece : collider.pieces()) {
        for (const Vec2 corner : piece.points) {
            for (const Vec2 way : {Vec2(0, 1), Vec2(0, -1), Vec2(1, 0), Vec2(-1, 0)}) {
                // Goes three quarters of the way from the middle to the corner. The radius is
                // added to the corner in four directions first, so that a round piece, whose
                // corners may lie close together, also gets points well apart.
                points.push_back(glm::mix(middle, collider.worldMatrix() * (corner + way * piece.radius), 0.75f));
            }
        }
    }
    // The middle stands first in the list and so is preferred. The others must be checked against
    // the collider, since a point between the middle and a corner can fall outside a hollow shape.
    const auto free =
        std::ranges::find_if(points, [&](Vec2 point) { return collider.Contains(point) && ReachesWorld(point); });
    return free == points.end() ? std::nullopt : std::optional(*free);
}

std::optional<Vec2> ColliderPoint(const Node& node) {
    for (const auto& component : node.components()) {
        const auto* collider = dynamic_cast<const Collider*>(component.get());
        if (!collider || !collider->live()) continue;
        if (const std::optional<Vec2> point = FreePoint(*collider)) return point;
    }
    return std::nullopt;
}

std::optional<Vec2> InterfacePoint(const Node& node) {
    if (InBackground()) return std::nullopt;
    std::optional<Vec2> point = ui::FindPressPoint(node);
    // A node with no press point of its own is tried at the middle of its bounds, to learn what
    // would receive a press there.
    const Vec2 tried = point.value_or(ui::WorldBounds(node).center());
    if (!Camera::view().Contains(tried)) return std::nullopt;
    const Ref<Node> receiver = ui::PressReceiver(tried);
    // A button's label or icon stands for the button.
    if (receiver && receiver->Get<Control>() && node.IsInside(*receiver) && Shown(node)) point = tried;
    // Both ends must be switched on: the node itself and whatever would receive the press.
    if (!point || !ui::IsInteractable(node) || (receiver && !ui::IsInteractable(*receiver))) return std::nullopt;
    return point;
}

// A node without such a component is not invisible by this test.
template <class Drawn>
bool Invisible(const Node& node) {
    const Ref<Drawn> drawn = node.Get<Drawn>();
    return drawn && (drawn->alpha() <= 0 || !drawn->enabled());
}

}  // namespace

Vec2 FromScript(Vec2 pixels) {
    // Script pixels count down from the top, world units up from the middle, hence the flipped
    // sign. The middle of the canvas becomes (0, 0).
    return (pixels - kCanvasSize / 2.f) * Vec2(1, -1) / kPixelsPerUnit;
}

Vec2 ToScript(Vec2 point) {
    return point * Vec2(1, -1) * kPixelsPerUnit + kCanvasSize / 2.f;
}

bool Shown(const Node& node) {
    // A picture that is switched off or fully transparent hides a node only if nothing else hangs
    // on it. With children or a press area the node may still be seen or pressed. An invisible
    // text hides it in either case.
    const bool holdsMore = !node.children().empty() || node.Get<PressArea>();
    if (Invisible<Text>(node) || (!holdsMore && (Invisible<Graphic>(node) || Invisible<Renderer>(node)))) return false;
    return ui::IsShown(node);
}

std::optional<Vec2> TapPoint(const Node& node) {
    std::optional<Vec2> point = InterfacePoint(node);
    if (!point) point = ColliderPoint(node);
    // The walk cannot be stopped, so the check keeps the first collider found. Nodes below are
    // tried for colliders alone, not for controls.
    ForEachActive(&node, [&](const Node& below) {
        if (!point) point = ColliderPoint(below);
    });
    return point;
}

Vec2 PointOf(const Node& node) {
    return TapPoint(node).value_or(node.worldPosition());
}

std::string WhyNotTappable(const Node& node) {
    if (InBackground()) return "the game is paused";
    if (!Shown(node)) return "it is not shown";
    if (!ui::IsInteractable(node) || ui::FindPressPoint(node)) return "it is not interactable";
    const Ref<Node> cover = ui::HitTest(ui::WorldBounds(node).center());
    return cover ? "the press would land on " + Selector::PathOf(*cover) : "it takes no presses";
}

std::vector<Target> Targets() {
    std::vector<Target> targets;
    ForEachActive(nullptr, [&](Node& node) {
        // A node that handles presses but is not shown is still tried for a collider.
        const bool control = node.Get<PointerHandler>() && ui::IsShown(node);
        if (const auto point = control ? InterfacePoint(node) : ColliderPoint(node)) targets.push_back({&node, *point});
    });
    return targets;
}

std::optional<std::string> TextOf(const Node& node) {
    if (const Ref<TextField> field = node.Get<TextField>()) return field->text();
    Ref<Text> label = node.Get<Text>();
    ForEachActive(&node, [&](const Node& below) {
        // Hidden labels count when the node itself is hidden, so its text can be read before it
        // appears.
        if (!label && below.Get<Text>() && (Shown(below) || !Shown(node))) label = below.Get<Text>();
    });
    return label ? std::optional(label->text()) : std::nullopt;
}

std::optional<std::string> SpriteOf(const Node& node) {
    if (const Ref<Image> image = node.Get<Image>()) return image->sprite().name();
    if (const Ref<SpriteRenderer> renderer = node.Get<SpriteRenderer>()) return renderer->sprite().name();
    return std::nullopt;
}

bool HasPictureOf(const Node& node, const Node& model) {
    const std::optional<std::string> picture = SpriteOf(model);
    bool found = false;
    // The walk starts below the node, so its own picture is not compared. The check of `picture`
    // keeps a model without one from matching parts that have none either.
    ForEachActive(&node, [&](const Node& part) { found = found || (picture && SpriteOf(part) == picture); });
    return found;
}

}  // namespace playtest
