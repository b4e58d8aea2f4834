/*
 * Runs the celebration for as long as the popup is up, and turns a press on its button into the
 * move to the stream. On the way out the pulse and the glow stop, and the manager ends the pizza's
 * own animation before it fades to the stream's scene.
 */
#include "cooking/pizza/popup_pizza_completed.h"

#include "cooking/pizza/pizza_game_manager.h"
#include "core/ui/feedback.h"
#include "core/ui/motion.h"
#include "engine/ui/button.h"
#include "sdk/vantor_sdk.h"

namespace Pizza {

void PopupPizzaCompleted::OnInit(UIManager& manager) {
    PopupBase::OnInit(manager);
    _startLiveButton->onClick.Subscribe(this, &PopupPizzaCompleted::OnButtonStartLiveClicked);
    OnHide();
}

void PopupPizzaCompleted::OnShow() {
    PopupBase::OnShow();
    StartCelebration();
    OfferButton(*_startLiveButton, 3);
}

void PopupPizzaCompleted::OnHide() {
    PopupBase::OnHide();
    HideCelebration();
}

void PopupPizzaCompleted::OnButtonStartLiveClicked() {
    // Switched off at once, so that a second press during the fade cannot log the session or load
    // the scene again.
    _startLiveButton->SetInteractable(false);
    feedback::Tap();
    VantorSDK::instance->LogSessionPlay("pizza_play");
    StartLive();
}

void PopupPizzaCompleted::StartLive() {
    motion::StopPulse(_startLiveButton->node());
    StopGlowEffect();
    PizzaGameManager::Of(*this).StopCompletedAnim().StartLive();
}

}  // namespace Pizza
