/*
 * Connects the burger game's data, screens, steps and events to the shared controller, starts
 * play, and passes the finished burger on. The static events are given to SetUp by address, so
 * listeners such as Burger need no reference to the controller.
 */
#include "cooking/burger/burger_controller.h"

#include "cooking/burger/burger_steps.h"
#include "core/flow/game_session.h"
#include "core/ui/ui_manager.h"

namespace BurgerGame {

Task BurgerController::OpenKitchen() {
    co_await EndOfFrame();
    const IUIManager& ui = IUIManager::Of(*this);
    SetUp({.catalogue = DataManager::Instance().GetAsset<BurgerAsset>(),
           .record = DataManager::Instance().GetData<DataBurger>(),
           .inGameScreen = ui.GetScreen<ScreenInGame>(),
           .completeScreen = ui.GetScreen<ScreenComplete>(),
           .steps = {_stepList.begin(), _stepList.end()},
           .mission = DailyMission::kFinishBurger,
           .stepChanged = &OnStepChanged,
           .completed = &OnGameCompleted});
    // OnInit gives a step the screen and panel that its OnStart uses, so this loop has to finish
    // before StartGame.
    for (const auto& step : _stepList) step->OnInit(*this);
    StartGame();
}

void BurgerController::CompleteCurrentStep(Action onCompleted) {
    GameController::CompleteCurrentStep(std::move(onCompleted));
    // Reported here for whichever step is completing, so the steps don't have to do it.
    ReportPick();
}

void BurgerController::OnNextSceneTriggerHandler() {
    _burgerHolder->StopCompletedAnim();
    // The trophy display is withdrawn and the session given the burger before HandOver moves on to
    // the next scene.
    GameSession::Current().Burger = _burgerHolder;
    HandOver(_burgerHolder->node(), GameConfig::PizzaScene);
}

}  // namespace BurgerGame
