/*
 * Walks through the steps in order and keeps the index that also selects the catalogue list and
 * the unlock record. SetUp must come before StartGame, since everything here works on the stored
 * game. A pick goes to the current step, and NextStep either starts the following one or shows the
 * complete screen.
 */
#include "cooking/pipeline/game_controller.h"

#include "cooking/order/in_game_mission.h"
#include "core/flow/game_session.h"
#include "core/flow/scene_loader.h"
#include "engine/base/console.h"

namespace Cooking {

void GameController::SetUp(Game game) {
    _game = std::move(game);
    GameSession::Current().SetActiveCharacter(false);
    GameSession::Current().SetActiveBackground(true);
    _game.inGameScreen->OnShow();
    _game.completeScreen->OnButtonNextTrigger.Subscribe(this, &GameController::OnNextSceneTriggerHandler);
}

void GameController::StartStep(int index) {
    // The index is set before the event, so a listener asking for the current step or list gets
    // the new one.
    _currentStep = index;
    _game.stepChanged->Raise(index);
    _game.steps.at(index)->OnStart();
}

void GameController::CreateItemSelected(int itemID) {
    _lastItemID = itemID;
    UnlockItem(itemID);
    _game.steps[_currentStep]->OnUpdateStep(itemID);
}

void GameController::CompleteCurrentStep(Action onCompleted) {
    _game.steps[_currentStep]->OnComplete(std::move(onCompleted));
}

bool GameController::NextStep() {
    // With 3 steps, index 1 gives 2 < 3 and starts the last step; index 2 gives 3 < 3, so the game
    // completes and the index stays at 2.
    const bool more = _currentStep + 1 < std::ssize(_game.steps);
    more ? StartStep(_currentStep + 1) : CompleteGame();
    return more;
}

void GameController::ReportPick() const {
    InGameMission::Current().CheckMission(catalogue(), _lastItemID);
}

void GameController::CompleteGame() {
    console::Log("Game completed");
    DailyMissionManager::Current().ProgressMission(_game.mission);
    _game.inGameScreen->OnHide();
    _game.completeScreen->OnShow();
    _game.completed->Raise();
}

void GameController::HandOver(Node& dish, std::string nextScene) {
    // The dish moves under the session's node before the scene change starts, so it no longer
    // hangs on this scene.
    dish.SetParent(GameSession::Current().node());
    SceneLoader::Current().FadeIn(std::move(nextScene));
    tween::DelayedCall(dish, 0.8f, [&dish] { dish.SetActive(false); });
}

}  // namespace Cooking
