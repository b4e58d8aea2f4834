/*
 * Plays the scene before a run, from the first comments to the lit play button. OnShow starts
 * TakeOrder, which spaces out the comments and then hands over to the mission popup; its delivery
 * callback reaches OfferToMake, and only then can the player press play and fade to the game.
 */
#include "home/hub/popup_prepare.h"

#include "cooking/order/popup_mission.h"
#include "core/flow/scene_loader.h"
#include "core/ui/feedback.h"
#include "core/ui/motion.h"
#include "core/ui/tutorial_controller.h"
#include "core/ui/ui_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/audio/audio_manager.h"
#include "sdk/vantor_sdk.h"

namespace {

constexpr int kComments = 5;

}  // namespace

void PopupPrepare::OnInit(UIManager& manager) {
    PopupBase::OnInit(manager);
    _playButton->onClick.Subscribe(this, &PopupPrepare::OnButtonPlayClicked);
    _playButtonImage->SetSprite(_makeOffSprite);
}

void PopupPrepare::OnShow() {
    // The popup may have been shown before, with the button left on, so each showing starts from
    // the off state.
    _playButton->SetInteractable(false);
    _playButtonImage->SetSprite(_makeOffSprite);
    PopupBase::OnShow();
    TakeOrder();
}

Task PopupPrepare::TakeOrder() {
    for (int comment = 0; comment < kComments; ++comment) {
        // The wait comes before each comment, so the order arrives after five full waits.
        co_await Seconds(GameConfig::SpawnCommentTimer);
        AudioManager::Instance().PlaySound(ESound::comment);
        _commentHandler->SpawnCommentStart();
    }
    // The button stays off until this callback runs.
    UiManager->GetPopup<PopupMission>()->SetActiveBtnClose(false).Delivery([this] { OfferToMake(); });
}

void PopupPrepare::OfferToMake() {
    _playButton->SetInteractable(true);
    motion::StartPulse(_playButton->node());
    _playButtonImage->SetSprite(_makeOnSprite);
    TutorialController::Of(*this).SetHandPos(EPointType::MakeButton).ShowHandTutorial(0);
}

void PopupPrepare::OnButtonPlayClicked() {
    feedback::Tap();
    motion::Jiggle(_playButton->node());
    TutorialController::Of(*this).HideHandTutorial();
    // The loader takes every press from here on, so a second one cannot start the run again.
    SceneLoader::Current().FadeIn(GameConfig::BubbleTeaGameScene);
    VantorSDK::instance->StartPlaySession();
}
