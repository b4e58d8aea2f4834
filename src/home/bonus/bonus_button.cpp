/*
 * Keeps the side button in step with the countdown. It takes its first state from the controller,
 * then follows two of its events. Locked and away are separate flags, and SetInteractable turns
 * the button on only when neither holds.
 */
#include "home/bonus/bonus_button.h"

#include "engine/ui/text.h"
#include "home/bonus/bonus_controller.h"

void BonusButton::Started() {
    BonusController& controller = BonusController::Current();
    controller.OnTimeUp.Subscribe(this, [this] { OnShow(true); });
    controller.OnTimeRemainingChanged.Subscribe(
        this, [this](int minutes, int seconds) { SetTextCountdown(fmt::format("{:02}:{:02}", minutes, seconds)); });
    // The countdown may already be running when this scene starts.
    OnShow(!controller.IsCountingDown());
}

void BonusButton::OnShow() {
    _isAway = false;
    BaseButton::OnShow();
}

void BonusButton::OnHide(float duration) {
    _isAway = true;
    BaseButton::OnHide(duration);
}

BonusButton& BonusButton::OnShow(bool isActive) {
    // Must be set before SetInteractable below, which reads it.
    _isCountingDown = !isActive;
    _locked->SetActive(!isActive);
    SetNotiIcon(isActive);
    _iconAnim->SetCanPlay(isActive);
    SetInteractable(isActive);
    return *this;
}

void BonusButton::SetInteractable(bool interactable) {
    BaseButton::SetInteractable(interactable && !_isCountingDown && !_isAway);
}

void BonusButton::SetTextCountdown(std::string_view time) {
    _txtCountdown->SetText(time);
}
