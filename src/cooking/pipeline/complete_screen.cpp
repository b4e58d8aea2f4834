/*
 * Runs the celebration together with its background, and lets the player leave through Next. The
 * first press is logged and passed to Leave, which by default stops the effects and raises
 * OnButtonNextTrigger for the controller.
 */
#include "cooking/pipeline/complete_screen.h"

#include <utility>

#include "cooking/bubble_tea/bubble_tea_game_config.h"
#include "core/ui/feedback.h"
#include "core/ui/motion.h"
#include "engine/ui/button.h"
#include "sdk/vantor_sdk.h"

namespace Cooking {

void CompleteScreen::OnInit(UIManager& manager) {
    ScreenBase::OnInit(manager);
    _btnNext->onClick.Subscribe(this, &CompleteScreen::OnBtnNextClicked);
    OnHide();
}

void CompleteScreen::OnShow() {
    ScreenBase::OnShow();
    _background->SetActive(true);
    StartCelebration();
    OfferWayOn();
}

void CompleteScreen::OnHide() {
    ScreenBase::OnHide();
    _background->SetActive(false);
    HideCelebration();
}

void CompleteScreen::ShowButtonNext(Button& button) {
    OfferButton(button, BubbleTeaGame::BubbleTeaGameConfig::DurationToNextGame);
}

void CompleteScreen::OnBtnNextClicked() {
    // The exchange returns the old value while setting the flag: false on the first press, true on
    // later ones, which end here without a second log entry or trigger.
    if (std::exchange(_leaving, true)) return;
    feedback::Tap();
    VantorSDK::instance->LogSessionPlay(_mode);
    Leave();
}

void CompleteScreen::NextGame() {
    motion::StopPulse(_btnNext->node());
    StopGlowEffect();
    OnButtonNextTrigger.Raise();
}

}  // namespace Cooking
