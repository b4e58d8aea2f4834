#pragma once

#include "engine/ui/pointer.h"
#include "framework/prelude.h"

namespace Framework {

/// Beside a `Button`: makes it grow for as long as the finger that pressed it stays on it.
class HoldToScaleButton : public Component, public PointerHandler {
public:
    // Set by the scene.
    Vec2 _scaleValue{1.2f};
    /// Its own node, unless another is given.
    Ref<Node> _scaleTarget;

    void Created() override;
    void Disabled() override { PointerUp(); }

    void PointerDown() override;
    void PointerUp() override;
    void PointerEntered() override;
    void PointerExited() override;

private:
    Vec2 _baseScale{1};
    bool _onHold = false;
    Ref<Button> _button;
};

}  // namespace Framework
