/*
 * Runs a shift from the introduction to the bill. The current round and question live here, and
 * their setters raise the events that the board and the order row follow. StartRound() opens an
 * order, the answer handlers judge it, and EndRound() returns the board's closing sequence, to
 * which the next step is chained.
 */
#include "livestream/job/job_game_controller.h"

#include "core/flow/game_session.h"
#include "core/money/money_manager.h"
#include "core/money/resource_report.h"
#include "core/progress/daily_mission_manager.h"
#include "core/save/data_user.h"
#include "core/ui/ui_manager.h"
#include "framework/audio/audio_manager.h"
#include "livestream/job/popup_completed.h"
#include "livestream/job/popup_introduce.h"
#include "livestream/job/screen_in_game.h"
#include "sdk/vantor_sdk.h"

namespace JobGame {

bool JobGameController::CompletedTutorial() const {
    return DataUser::Current().HasCompletedTutorial();
}

Task JobGameController::Introduce() {
    GameSession::Current().SetActiveCharacter(false);
    GameSession::Current().SetActiveBackground(false);
    // StartGame() uses _board, so it has to be set before the popup with the start button comes
    // up.
    _board = IUIManager::Of(*this).ShowScreen<ScreenInGame>();
    co_await Seconds(2);
    IUIManager::Of(*this).ShowPopup<PopupIntroduce>();
}

void JobGameController::SetCurrentRound(int round) {
    _currentRound = round;
    OnRoundChanged.Raise(round);
}

void JobGameController::SetCurrentQuestion(int question) {
    _currentQuestion = question;
    OnQuestionChanged.Raise(question);
}

void JobGameController::StartGame() {
    _isGameFail = _isVipRound = false;
    SetCurrentRound(0);
    SetCurrentQuestion(0);
    const JobAsset& job = *DataManager::Instance().GetAsset<JobAsset>();
    _roundAsset = DataManager::Instance().GetAsset<RoundAsset>();
    _jobItemList =
        CompletedTutorial() ? job.GetRandomItemData(JobGameConfig::MaxAnswerItems) : job.GetFirstListItemData();
    _board->StartGame().OnComplete([this] { StartRound(); });
}

void JobGameController::StartRound() {
    SetCurrentQuestion(0);
    _board->StartRound();
    // The VIP's skin is already on by now, and a random one would replace it.
    if (!_isVipRound) _customer->SetRandomCustomer();
    _customer->SetAnimation("idle", true);
}

void JobGameController::OnAnswerCorrect() {
    AudioManager::Instance().PlaySound(ESound::right);
    NextQuestion();
}

void JobGameController::NextQuestion() {
    SetCurrentQuestion(_currentQuestion + 1);
    // The index now counts the items served: with three ordered, the third makes it 3 and the
    // order is complete.
    if (_currentQuestion < roundData().NumberOfQuestions) return;

    // NextRound() runs only when the sequence ends, so roundData() below still gives the round
    // just served.
    EndRound().OnComplete([this] { NextRound(); });
    HandleIncome();
    _customer->SetHappyAnim();
    const int bonus = roundData().Bonus;
    MoneyManager::Instance().CollectMoney(bonus);
    ResourceReport{.flow = FlowType::Sink, .itemType = "job", .currency = "playing_job", .amount = bonus}.Submit();
}

void JobGameController::OnAnswerWrong() {
    AudioManager::Instance().PlaySound(ESound::wrong);
    _customer->SetSadAnim();
    GameFail();
    // An ordinary round is played again with the same index, but the VIP gets no second try.
    EndRound().OnComplete([this] { _isVipRound ? EndGame() : StartRound(); });
}

Sequence JobGameController::EndRound() {
    return _board->EndRound();
}

void JobGameController::HandleIncome() {
    (_isVipRound ? _vipIncome : _ordinaryIncome) += roundData().Bonus;
}

void JobGameController::NextRound() {
    // The last entry is the VIP's: of six, rounds 0 to 4 are normal, and 4 >= 6 - 2 ends them.
    // After the VIP's round 5 this holds again, and _isGameFail, set by StartVipRound(), leads to
    // EndGame().
    if (IsNormalRoundComplete()) return _isGameFail ? EndGame() : StartVipRound();
    SetCurrentRound(_currentRound + 1);
    StartRound();
}

void JobGameController::StartVipRound() {
    console::Log("Start vip round");
    _isVipRound = true;
    SetCurrentRound(_currentRound + 1);
    _board->StartVipRound().OnComplete([this] { StartRound(); });
    _customer->SetVipCustomer();
    _isGameFail = true;
}

void JobGameController::EndGame() {
    console::Log("End game");
    DailyMissionManager::Current().ProgressMission(DailyMission::kEndJob);
    // The back button logs the same session, so it has to go once the shift is logged here.
    _board->SetActiveButtonBack(false);
    VantorSDK::instance->LogSessionPlay("job_play");
    IUIManager::Of(*this).ShowPopup<PopupCompleted>()->SetupBill(_ordinaryIncome, _vipIncome);
}

}  // namespace JobGame
