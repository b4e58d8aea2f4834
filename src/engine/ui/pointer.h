// How the finger reaches the interface. A press lands on the frontmost node under it that stops presses, and goes to
// the handlers on that node or, if it has none, on the nearest node above it that has.
#pragma once

#include "engine/scene/node.h"

namespace engine {

/// Makes its node's rectangle stop presses with nothing drawn. A picture or a label does so only if it `takesPresses`.
class PressArea : public Component {
public:
    std::unique_ptr<Component> Duplicate() const override;
};

/// For a component that answers the finger. `Input` says where it is.
class PointerHandler {
public:
    virtual void PointerDown() {}
    /// Follows every `PointerDown`: the finger was lifted, began to scroll, or was interrupted.
    virtual void PointerUp() {}
    /// After `PointerUp`, if the finger was lifted over the node that it went down on.
    virtual void PointerClicked() {}
    /// A finger does not hover: it enters by touching or sliding on, and exits by sliding off or lifting.
    virtual void PointerEntered() {}
    virtual void PointerExited() {}

protected:
    ~PointerHandler() = default;
};

/// For a component that takes over a press, on its node or below it, once the finger has moved a little.
class DragHandler {
public:
    /// Answers whether it takes a drag that sets out this way. If not, the next one above it is asked.
    virtual bool BeginDrag(Vec2 direction) = 0;
    /// In every frame of the drag, with the finger's way since the last, in world units.
    virtual void Dragged(Vec2 delta) = 0;
    virtual void DragEnded() {}
    virtual void WheelTurned(Vec2 /*notches*/) {}

protected:
    ~DragHandler() = default;
};

namespace ui {

// For the frame loop.
void RoutePointer();
/// Ends the press in progress without a click.
void CancelPress();

}  // namespace ui
}  // namespace engine
