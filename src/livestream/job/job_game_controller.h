// The rules of a shift. Each customer orders a row of items, which are served in turn against the clock. A served
// order is paid at once; a failed one is played again, and costs the player the VIP, who comes last.
#pragma once

#include <vector>

#include "core/services/mono_singleton.h"
#include "livestream/job/customer.h"
#include "livestream/job/job_asset.h"

namespace JobGame {

class ScreenInGame;

class JobGameController : public MonoSingleton<JobGameController> {
public:
    // Each is raised with the new index whenever that is set.
    static inline Event<int> OnQuestionChanged;
    static inline Event<int> OnRoundChanged;

    // Set by the scene.
    Ref<Customer> _customer;

    Customer& customer() const { return *_customer; }
    int CurrentRound() const { return _currentRound; }
    int CurrentQuestion() const { return _currentQuestion; }
    const RoundData& roundData() const { return _roundAsset->GetRoundData(_currentRound); }
    /// What is on sale in this shift: one item for each answer button.
    const std::vector<JobItemData>& GetJobItemList() const { return _jobItemList; }
    bool CompletedTutorial() const;

    void StartGame();
    void OnAnswerCorrect();
    /// A wrong item, or none in time.
    void OnAnswerWrong();
    void GameFail() { _isGameFail = true; }

    void Started() override { Introduce(); }
    void Destroyed() override { tween::KillAll(); }

private:
    Task Introduce();
    void SetCurrentRound(int round);
    void SetCurrentQuestion(int question);

    void StartRound();
    void NextQuestion();
    Sequence EndRound();
    void HandleIncome();
    void NextRound();
    bool IsNormalRoundComplete() const { return _currentRound >= _roundAsset->GetRoundCount() - 2; }
    void StartVipRound();
    void EndGame();

    Ref<ScreenInGame> _board;
    int _ordinaryIncome = 0;
    int _vipIncome = 0;
    int _currentRound = 0;
    int _currentQuestion = 0;
    /// No VIP is to come: a round has failed, or the VIP is here already.
    bool _isGameFail = false;
    bool _isVipRound = false;
    const RoundAsset* _roundAsset = nullptr;
    std::vector<JobItemData> _jobItemList;
};

}  // namespace JobGame
