/*
 * Drives a button from pointer events: they set flags from which the face is eased down or up, and
 * a click is raised only if the button was interactable both at the press and at the click.
 */
#include "engine/ui/button.h"

#include <algorithm>

#include "engine/base/time.h"
#include "engine/render/painter.h"
#include "engine/scene/clone.h"
#include "engine/ui/hit_test.h"

namespace engine {
namespace {

constexpr float kSinkSeconds = 0.06f;
constexpr float kSinkPixels = 7;
constexpr float kSunkScale = 0.96f;

}  // namespace

void Button::PointerDown() {
    _held = _pressCounts = ui::IsInteractable(node());
}

void Button::PointerClicked() {
    if (_pressCounts && ui::IsInteractable(node())) onClick.Raise();
}

void Button::Disabled() {
    _held = _under = false;
    SetSunk(0);
}

void Button::Arrange() {
    // A frame of 1/60 s gives a step of about 0.28, so the full way takes four frames.
    const float step = Time::realDelta() / kSinkSeconds;
    SetSunk(std::clamp(_sunk + (_held && _under && interactable() ? step : -step), 0.f, 1.f));
}

void Button::SetSunk(float sunk) {
    // While nothing changes the face is left alone, so other code can move it when the button is
    // at rest.
    if (sunk == _sunk) return;
    _sunk = sunk;
    if (_face) _face->SetAnchoredPosition({0, -kSinkPixels * sunk}).SetScale(glm::mix(1.f, kSunkScale, sunk));
}

void Button::PrepareDraw(Painter& painter) {
    if (_greysOut && !interactable()) painter.GreyOut();
}

void Button::Relink(const CloneMap& map) {
    map.Relink(_face);
}

}  // namespace engine
