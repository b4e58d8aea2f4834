// How the live stream's finger moves a finished dish.
#pragma once

#include "engine/input/input.h"
#include "framework/prelude.h"

class IDraggable {
public:
    virtual ~IDraggable() = default;

    virtual void OnMouseDownHandle() = 0;
    virtual void OnMouseUpHandle() = 0;
    /// In every frame while the finger is held. The target is the streamer's mouth, in the world.
    virtual void OnMouseDragHandle(Vec2 targetPosition) = 0;
};

/// Keeps a thing as far from the finger as it was at the press.
class FingerGrip {
public:
    void Take(const Node& thing) { _offsetDrag = thing.worldPosition() - Input::worldPoint(); }
    void Carry(Node& thing) const { thing.SetWorldPosition(Input::worldPoint() + _offsetDrag); }

private:
    Vec2 _offsetDrag{0};
};
