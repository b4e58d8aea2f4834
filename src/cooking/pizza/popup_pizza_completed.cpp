#include "cooking/pizza/popup_pizza_completed.h"

#include "cooking/pizza/pizza_game_manager.h"
#include "core/ui/feedback.h"
#include "core/ui/motion.h"
#include "engine/particles/particles.h"
#include "engine/ui/button.h"
#include "framework/audio/audio_manager.h"
#include "sdk/vantor_sdk.h"

namespace Pizza {

void PopupPizzaCompleted::OnInit(UIManager& manager) {
    PopupBase::OnInit(manager);
    _startLiveButton->onClick.Subscribe(this, &PopupPizzaCompleted::OnButtonStartLiveClicked);
    _confetti->node().SetActive(false);
    OnHide();
}

void PopupPizzaCompleted::OnShow() {
    motion::PopUp(_completeImage);
    _confetti->node().SetActive(true);
    PopupBase::OnShow();
    motion::StartGlow(_glowEffect);
    _confetti->Play();

    const Ref<Node> button = _startLiveButton->node();
    motion::PopUp(button).SetDelay(3).OnComplete([button] { motion::StartPulse(button); });
    AudioManager::Instance().PlaySound(ESound::complete);
}

void PopupPizzaCompleted::OnHide() {
    PopupBase::OnHide();
    tween::Kill(_completeImage->SetScale(0));
    motion::StopGlow(_glowEffect);
}

void PopupPizzaCompleted::OnButtonStartLiveClicked() {
    _startLiveButton->SetInteractable(false);
    feedback::Tap();
    VantorSDK::instance->LogSessionPlay("pizza_play");
    StartLive();
}

void PopupPizzaCompleted::StartLive() {
    motion::StopPulse(_startLiveButton->node());
    motion::StopGlow(_glowEffect);
    PizzaGameManager::Of(*this).StopCompletedAnim().StartLive();
}

}  // namespace Pizza
