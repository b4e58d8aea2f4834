/*
 * Turns the controller's steps into sequences of the board's parts. Each step method builds its
 * sequence and returns it, and the controller chains what comes next. Answers are locked as a
 * round starts, opened as its clock starts, and locked again as it ends. The round label follows
 * OnRoundChanged by itself.
 */
#include "livestream/job/screen_in_game.h"

#include "ads/google_mobile_ads_manager.h"
#include "core/flow/scene_loader.h"
#include "core/ui/feedback.h"
#include "core/ui/tutorial_controller.h"
#include "engine/ui/button.h"
#include "framework/audio/audio_manager.h"
#include "livestream/job/job_game_controller.h"
#include "sdk/vantor_sdk.h"

namespace JobGame {

void ScreenInGame::OnInit(UIManager& manager) {
    ScreenBase::OnInit(manager);
    _textStart->SetDefault();
    _questionPanel->OnInit();
    _answerPanel->OnInit().SetScreenInGame(*this);
    _timeProgressBar->OnHide();
    _roundText->OnHide();
    SetDefaultVipArrival();
    _btnBack->onClick.Subscribe(this, &ScreenInGame::OnButtonBackClicked);
}

void ScreenInGame::OnShow() {
    ScreenBase::OnShow();
    GoogleMobileAdsManager::instance->SetInGameState(true);
    AudioManager::Instance().SwitchMusic(EMusic::bgm_1);
}

void ScreenInGame::Enabled() {
    JobGameController::OnRoundChanged.Subscribe(this, &ScreenInGame::OnRoundChangedCallback);
}

void ScreenInGame::Disabled() {
    JobGameController::OnRoundChanged.Unsubscribe(this);
}

Sequence ScreenInGame::StartGame() {
    _roundText->OnShow();
    AudioManager::Instance().PlaySound(ESound::readygo);
    return Sequence(this)
        .AppendInterval(0.5f)
        .Append(_textStart->StartText())
        .AppendInterval(0.2f)
        .Append(_answerPanel->OnShow());
}

Sequence ScreenInGame::StartRound() {
    _answerPanel->SetInteractable(false);
    // ComeIn() and both OnShow() calls run while the chain is built, so the customer is put in
    // place and the order drawn before anything moves.
    return Sequence(this)
        .Append(JobGameController::Instance().customer().ComeIn())
        .Append(_questionPanel->OnShow())
        .Join(_timeProgressBar->OnShow())
        .AppendCallback([this] {
            // Opens the answers just before the clock starts, so that the customer's walk takes
            // none of the 10 seconds.
            HandleForTutorial();
            _timeProgressBar->StartTimeCountDown(JobGameConfig::TimePerRound, [this] { OnTimeOutCallback(); });
        });
}

Sequence ScreenInGame::EndRound() {
    _answerPanel->SetInteractable(false);
    // Stopped at once, or a time-out could still fail an order that is already decided.
    _timeProgressBar->StopTimeCountDown();
    return Sequence(this)
        .AppendInterval(0.5f)
        .Append(_questionPanel->OnHide())
        .Join(_timeProgressBar->OnHide())
        .Append(JobGameController::Instance().customer().GoOut());
}

Sequence ScreenInGame::StartVipRound() {
    // Takes 0.8 + 0.5 + 0.8 + 0.2 = 2.3 seconds before the VIP's round can start.
    return Sequence(this).Append(ShowVipArrival()).AppendInterval(0.5f).Append(HideVipArrival()).AppendInterval(0.2f);
}

void ScreenInGame::HandleForTutorial() {
    // The tutorial isn't completed until the shift is over, so _isFirstRound limits the guiding to
    // one round. If that round fails, it is played again unguided.
    if (JobGameController::Instance().CompletedTutorial() || _isFirstRound) return _answerPanel->SetInteractable(true);
    _isFirstRound = true;
    _answerPanel->SetupForTutorial();
    TutorialController::Of(*this).SetHandPos(EPointType::FirstAnswerJob).ShowHandTutorial(0);
}

void ScreenInGame::OnTimeOutCallback() {
    // The next order is drawn by chance, so the hand would point at a wrong answer.
    TutorialController::Of(*this).HideHandTutorial();
    JobGameController::Instance().OnAnswerWrong();
}

void ScreenInGame::SetActiveButtonBack(bool active) {
    _btnBack->node().SetActive(active);
}

// Leaves without the bill. The rounds served so far are already paid, but the tutorial isn't
// marked as completed.
void ScreenInGame::OnButtonBackClicked() {
    feedback::Tap();
    VantorSDK::instance->LogSessionPlay("job_play");
    SceneLoader::Current().FadeIn(GameConfig::HomeScene);
}

}  // namespace JobGame
