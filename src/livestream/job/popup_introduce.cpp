/*
 * Slides the introduction in from above, and starts the shift when its button is pressed. Slide()
 * serves both directions and kills the panel's running tween first, so that two don't compete. The
 * button is unlocked at the end of the slide in, and locked at the start of the slide out.
 */
#include "livestream/job/popup_introduce.h"

#include "core/ui/feedback.h"
#include "core/ui/motion.h"
#include "core/ui/tutorial_controller.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/button.h"
#include "livestream/job/job_game_controller.h"
#include "sdk/vantor_sdk.h"

namespace JobGame {

void PopupIntroduce::OnInit(UIManager& manager) {
    PopupBase::OnInit(manager);
    // Has to be read before OnHide() moves the panel, since each slide is measured from it: a rest
    // at y 40 hides at 1540.
    _initialPanelPosition = _panel->anchoredPosition();
    _btnStart->onClick.Subscribe(this, &PopupIntroduce::OnButtonStartClicked);
    OnHide();
}

void PopupIntroduce::OnShow() {
    PopupBase::OnShow();
    Slide(0, Ease::OutBack).OnComplete([this] {
        _btnStart->SetInteractable(true);
        motion::StartPulse(_btnStart->node());
        TutorialController::Of(*this).SetHandPos(EPointType::StartJob).ShowHandTutorial(0);
    });
}

void PopupIntroduce::OnHide() {
    // Locked before the slide, so that a second press can't start the shift twice.
    _btnStart->SetInteractable(false);
    Slide(1500, Ease::InBack).OnComplete([this] { PopupBase::OnHide(); });
}

Tween PopupIntroduce::Slide(float above, Ease ease) {
    tween::Kill(_panel);
    return tween::MoveAnchoredY(_panel, _initialPanelPosition.y + above, JobGameConfig::DefaultDuration).SetEase(ease);
}

void PopupIntroduce::OnButtonStartClicked() {
    feedback::Tap();
    VantorSDK::instance->StartPlaySession();
    StartGame();
}

void PopupIntroduce::StartGame() {
    motion::StopPulse(_btnStart->node());
    OnHide();
    TutorialController::Of(*this).HideHandTutorial();
    JobGameController::Instance().StartGame();
}

}  // namespace JobGame
