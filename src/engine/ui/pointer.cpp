#include "engine/ui/pointer.h"

#include <utility>

#include "engine/base/console.h"
#include "engine/base/static.h"
#include "engine/input/input.h"
#include "engine/scene/camera.h"
#include "engine/ui/hit_test.h"

namespace engine {

std::unique_ptr<Component> PressArea::Duplicate() const {
    // A kind of area that has no `Duplicate` of its own must not turn into a plain one.
    return typeid(*this) == typeid(PressArea) ? std::make_unique<PressArea>(*this) : Component::Duplicate();
}

namespace ui {
namespace {

/// How far a finger may stray, in world units, before its press becomes a drag.
constexpr float kDragThreshold = 24 / kPixelsPerUnit;

struct Press {
    Ref<Node> area;
    Ref<Node> receiver;
    Ref<Component> dragger;
    /// Where it went down; once it drags, where it was in the last frame.
    Vec2 point{0};
};

Static<Press> press;
Ref<Node> hovered;

void Tell(Ref<Node> node, void (PointerHandler::*callback)()) {
    // By index: a handler may add components.
    for (std::size_t i = 0; node && i < node->components().size(); ++i) {
        Component& component = *node->components()[i];
        auto* handler = dynamic_cast<PointerHandler*>(&component);
        if (handler && component.live()) console::Guarded([&] { (handler->*callback)(); });
    }
}

/// The nearest drag handler on or above a node that `accepts`.
template <class Accepts>
Ref<Component> FindDragger(const Node* node, Accepts accepts) {
    for (; node; node = node->parent()) {
        const Ref<Component> component = node->Get<DragHandler>().As<Component>();
        if (component && component->live() && IsInteractable(*node) && accepts(*component.As<DragHandler>())) {
            return component;
        }
    }
    return {};
}

void Hover(Ref<Node> node) {
    if (node == hovered) return;
    Tell(std::exchange(hovered, node), &PointerHandler::PointerExited);
    Tell(node, &PointerHandler::PointerEntered);
}

void FollowFinger(Vec2 point) {
    if (press->area && !press->dragger && glm::distance(point, press->point) > kDragThreshold) {
        const Vec2 direction = point - press->point;
        press->dragger = FindDragger(press->area.get(), [&](DragHandler& each) { return each.BeginDrag(direction); });
        if (press->dragger) Tell(std::exchange(press->receiver, {}), &PointerHandler::PointerUp);
    }
    if (press->dragger) press->dragger.As<DragHandler>()->Dragged(point - std::exchange(press->point, point));
}

bool Interrupted() {
    if (press->dragger) return !press->dragger->live() || !CanBePressed(press->dragger->node());
    return !press->area || !CanBePressed(*press->area);
}

}  // namespace

void RoutePointer() {
    const Vec2 point = Input::worldPoint();
    if (Interrupted()) CancelPress();
    Hover(Input::held() || Input::released() ? PressReceiver(point) : nullptr);

    if (Input::pressed()) {
        CancelPress();
        *press = {.area = HitTest(point), .receiver = hovered, .point = point};
        Tell(press->receiver, &PointerHandler::PointerDown);
    }
    FollowFinger(point);
    if (!Input::held()) {
        const Ref<Node> clicked = press->receiver == hovered ? hovered : nullptr;
        CancelPress();
        Tell(clicked, &PointerHandler::PointerClicked);
        Hover(nullptr);
    }

    if (Input::wheel() != Vec2(0)) {
        const auto dragger = FindDragger(HitTest(point).get(), [](DragHandler&) { return true; });
        if (dragger) dragger.As<DragHandler>()->WheelTurned(Input::wheel());
    }
}

void CancelPress() {
    const Press ended = std::exchange(*press, {});
    Tell(ended.receiver, &PointerHandler::PointerUp);
    if (ended.dragger) console::Guarded([&] { ended.dragger.As<DragHandler>()->DragEnded(); });
}

}  // namespace ui
}  // namespace engine
