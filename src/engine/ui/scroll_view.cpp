/*
 * Scrolls by a single number, the offset, from 0 to `range()`. A drag moves it directly and
 * remembers a speed, the wheel only adds to that speed, and `Arrange` lets it glide out while no
 * finger drags. All changes go through `SetOffset`, which keeps the limits and ends a glide that
 * runs into one.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/base/time.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

/// A fling at one pixel a second glides 1 / `kFriction` pixels.
constexpr float kFriction = 5;
constexpr float kRestingSpeed = 20;
constexpr float kPixelsPerNotch = 160;
/// How soon the remembered speed follows the finger's, in seconds.
constexpr float kSpeedLag = 0.05f;

/// The way that the content moves as its offset grows.
Vec2 Forward(Axis axis) {
    return axis == Axis::Horizontal ? Vec2(-1, 0) : Vec2(0, 1);
}

}  // namespace

ScrollView& ScrollView::AddTo(Node& viewport, Axis axis) {
    Node& content = viewport.AddChild("content");
    if (axis == Axis::Horizontal) {
        content.SetAnchors({{0, 0}, {0, 1}}).SetPivot({0, 0.5f});
    } else {
        content.SetAnchors({{0, 1}, {1, 1}}).SetPivot({0.5f, 1});
    }
    viewport.Add<RectClip>();
    return viewport.Add<ScrollView>(axis, content);
}

float ScrollView::range() const {
    return std::max((_content->size() - node().size())[static_cast<int>(_axis)], 0.f);
}

float ScrollView::offset() const {
    return glm::dot(_content->anchoredPosition(), Forward(_axis));
}

void ScrollView::SetOffset(float wanted) {
    const float reached = std::clamp(wanted, 0.f, range());
    if (reached != wanted) _speed = 0;
    // What the content is shifted by across the axis is kept as it was.
    const Vec2 across = _content->anchoredPosition() - Forward(_axis) * offset();
    _content->SetAnchoredPosition(across + Forward(_axis) * reached);
}

float ScrollView::normalizedPosition() const {
    return range() > 0 ? offset() / range() : 0;
}

void ScrollView::SetNormalizedPosition(float position) {
    // The range depends on the content's length, which its layout may not have set yet.
    if (const auto layout = _content->Get<Layout>()) layout->Arrange();
    _speed = 0;
    SetOffset(position * range());
}

bool ScrollView::BeginDrag(Vec2 direction) {
    const int along = static_cast<int>(_axis);
    // A drag mostly across the axis is refused, which leaves it to a handler further up. A tie is
    // taken.
    _dragging = std::abs(direction[along]) >= std::abs(direction[1 - along]);
    if (_dragging) _speed = 0;
    return _dragging;
}

void ScrollView::Dragged(Vec2 delta) {
    const float step = glm::dot(node().worldMatrix().Inverse().Direction(delta), Forward(_axis));
    if (const float seconds = Time::realDelta(); seconds > 0) {
        // Weighting by elapsed time makes the smoothing independent of the frame rate: after 0.05
        // seconds about 37% of the old speed is left.
        _speed = glm::mix(step / seconds, _speed, std::exp(-seconds / kSpeedLag));
    }
    SetOffset(offset() + step);
}

void ScrollView::WheelTurned(Vec2 notches) {
    // Divided by the friction again as it glides out, a notch is worth about 160 pixels.
    _speed += (notches.x - notches.y) * kPixelsPerNotch * kFriction;
}

void ScrollView::Disabled() {
    _dragging = false;
    _speed = 0;
}

void ScrollView::Arrange() {
    if (_dragging) return;
    // The speed decays exponentially, and the way covered is the speed lost over the friction,
    // however long the frame. `SetOffset` comes last so that it can still zero the speed at a
    // limit.
    const float lost = _speed * (1 - std::exp(-kFriction * Time::realDelta()));
    _speed = std::abs(_speed) > kRestingSpeed ? _speed - lost : 0;
    SetOffset(offset() + lost / kFriction);
}

}  // namespace engine
