#include "cooking/pipeline/complete_screen.h"

#include <utility>

#include "cooking/bubble_tea/bubble_tea_game_config.h"
#include "core/ui/feedback.h"
#include "core/ui/motion.h"
#include "engine/particles/particles.h"
#include "engine/ui/button.h"
#include "framework/audio/audio_manager.h"
#include "sdk/vantor_sdk.h"

namespace Cooking {

void CompleteScreen::OnInit(UIManager& manager) {
    ScreenBase::OnInit(manager);
    _btnNext->onClick.Subscribe(this, &CompleteScreen::OnBtnNextClicked);
    _confetti->node().SetActive(false);
    OnHide();
}

void CompleteScreen::OnShow() {
    ScreenBase::OnShow();
    motion::PopUp(_completeImage);
    _background->SetActive(true);
    _confetti->node().SetActive(true);
    _confetti->Play();
    motion::StartGlow(_glowEffect);
    OfferWayOn();
    AudioManager::Instance().PlaySound(ESound::complete);
}

void CompleteScreen::OnHide() {
    ScreenBase::OnHide();
    _background->SetActive(false);
    tween::Kill(_completeImage);
    _completeImage->SetScale(0);
    motion::StopGlow(_glowEffect);
}

Routine CompleteScreen::ShowButtonNext(Ref<Button> button) {
    const Ref<Node> shape = button->node();
    shape->SetScale(0);
    co_await Seconds(BubbleTeaGame::BubbleTeaGameConfig::DurationToNextGame);
    shape->SetActive(true);
    motion::PopUp(shape).OnComplete([shape] { motion::StartPulse(shape, GameConfig::DefaultDuration, Ease::OutQuad); });
}

void CompleteScreen::OnBtnNextClicked() {
    if (std::exchange(_leaving, true)) return;
    feedback::Tap();
    VantorSDK::instance->LogSessionPlay(_mode);
    Leave();
}

void CompleteScreen::NextGame() {
    StopAllRoutines();
    motion::StopPulse(_btnNext->node());
    motion::StopGlow(_glowEffect);
    OnButtonNextTrigger.Raise();
}

}  // namespace Cooking
