// A window onto a larger child, which the player drags, flings or wheels along one axis. Its node's rectangle is
// the viewport. Disabling the component leaves the content to whoever else moves it.
#pragma once

#include "engine/ui/layout.h"
#include "engine/ui/pointer.h"

namespace engine {

class ScrollView : public PressArea, public DragHandler {
public:
    /// Makes `viewport` a clipped scroll view with an empty child "content". That hangs from the left or the top
    /// edge, where its anchored position is 0, and is as broad as the viewport; a layout gives it its length.
    static ScrollView& AddTo(Node& viewport, Axis axis);

    ScrollView(Axis axis, Ref<Node> content) : _axis(axis), _content(content) {}

    Node& content() const { return *_content; }

    /// From 0, with the content's left or top end in view, to 1 at its other end.
    float normalizedPosition() const;
    void SetNormalizedPosition(float position);

    bool BeginDrag(Vec2 direction) override;
    void Dragged(Vec2 delta) override;
    void DragEnded() override { _dragging = false; }
    void WheelTurned(Vec2 notches) override;

    void Disabled() override;
    void Arrange() override;

private:
    float range() const;
    float offset() const;
    void SetOffset(float wanted);

    Axis _axis;
    Ref<Node> _content;
    bool _dragging = false;
    /// Of the offset, in pixels a second.
    float _speed = 0;
};

}  // namespace engine
