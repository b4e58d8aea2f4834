/*
 * Slides a button in from the side and back out, and lets it be pressed only once it has arrived.
 * OnInit must run while the button is at rest, since both slides are measured from the position it
 * records.
 */
#include "home/hub/base_button.h"

#include "core/flow/game_config.h"
#include "core/ui/feedback.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/button.h"

namespace {

constexpr float kSlide = 300;

}  // namespace

BaseButton& BaseButton::OnInit() {
    InitialPosition = Rect->anchoredPosition();
    return *this;
}

void BaseButton::AddListener(Action onClicked) {
    Btn->onClick.Subscribe(this, [onClicked = std::move(onClicked)] {
        feedback::Tap();
        Run(onClicked);
    });
}

void BaseButton::OnShow() {
    tween::Kill(Rect);
    MoveButton(InitialPosition, GameConfig::DefaultDuration, Ease::OutBack).OnComplete([this] {
        SetInteractable(true);
    });
}

void BaseButton::OnHide(float duration) {
    // Also drops a show still under way, whose completion would make the leaving button
    // interactable again.
    tween::Kill(Rect);
    SetInteractable(false);
    // From a resting x of 100, Right hides at 400 and any other direction at -200.
    const float slide = Direction == Home::Direction::Right ? kSlide : -kSlide;
    MoveButton(InitialPosition + Vec2(slide, 0), duration, Ease::InBack);
}

Tween BaseButton::MoveButton(Vec2 position, float duration, Ease ease) {
    return tween::MoveAnchored(Rect, position, duration).SetEase(ease);
}

void BaseButton::SetInteractable(bool interactable) {
    Btn->SetInteractable(interactable);
}
