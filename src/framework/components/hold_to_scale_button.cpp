/*
 * Scales a target while a press is held, and puts back the scale it had at creation.
 */
#include "framework/components/hold_to_scale_button.h"

#include "engine/ui/button.h"

namespace Framework {

void HoldToScaleButton::Created() {
    if (!_scaleTarget) _scaleTarget = node();
    _baseScale = _scaleTarget->scale();
    _button = node().Get<Button>();
}

void HoldToScaleButton::PointerDown() {
    // A button that is not interactable leaves the hold unset, so entering does nothing.
    _onHold = _button->interactable();
    PointerEntered();
}

void HoldToScaleButton::PointerUp() {
    _onHold = false;
    if (_scaleTarget) _scaleTarget->SetScale(_baseScale);
}

void HoldToScaleButton::PointerEntered() {
    if (_onHold) _scaleTarget->SetScale(_scaleValue);
}

// The hold stays set, so coming back enlarges it again.
void HoldToScaleButton::PointerExited() {
    if (_onHold) _scaleTarget->SetScale(_baseScale);
}

}  // namespace Framework
