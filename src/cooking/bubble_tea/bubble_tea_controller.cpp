/*
 * Connects the kitchen's steps to the in-game screen and passes the finished cup on to the next
 * scene. Started fills in the shared pipeline, introduces each step to the controller, and only
 * then starts the game. A step offers the current list when it starts, shows Next after a pick,
 * and hides the panel when it completes. The cup leaves through the game session.
 */
#include "cooking/bubble_tea/bubble_tea_controller.h"

#include "cooking/bubble_tea/bubble_tea_cup.h"
#include "core/flow/game_session.h"
#include "core/pool/pool_manager.h"
#include "core/ui/ui_manager.h"

namespace BubbleTeaGame {

void StepBase::OnInit(BubbleTeaController& controller) {
    Controller = controller;
    ScreenInGame = IUIManager::Of(*this).GetScreen<BubbleTeaGame::ScreenInGame>();
    TutorialController = ::TutorialController::Of(*this);
}

void StepBase::OnStart() {
    // The list is built and the hint set before the panel is shown.
    ScreenInGame->ItemPanel().CreateItemUIList(Controller->currentList().DataList);
    ScreenInGame->SetDescription(DescriptionLocalized).ItemPanel().OnShow();
}

void StepBase::OnUpdateStep(int /*itemID*/) {
    ScreenInGame->StopDescription().SetActiveButtonNextStep(true);
}

void StepBase::OnComplete(Action onCompleted) {
    // The callback goes to the panel, which is being hidden, and is not run here.
    ScreenInGame->ItemPanel().OnHide(std::move(onCompleted));
}

Node& StepBase::CreateItem(const Template& prefab, Node& parent) {
    return *PoolManager::Instance().SpawnObject(prefab, Vec2(0), 0, parent);
}

void BubbleTeaController::Started() {
    const IUIManager& ui = IUIManager::Of(*this);
    SetUp({.catalogue = DataManager::Instance().GetAsset<BubbleTeaAsset>(),
           .record = DataManager::Instance().GetData<DataBubbleTea>(),
           .inGameScreen = ui.GetScreen<ScreenInGame>(),
           .completeScreen = ui.GetScreen<ScreenComplete>(),
           .steps = {_stepList.begin(), _stepList.end()},
           .mission = DailyMission::kFinishBubbleTea,
           .stepChanged = &OnStepChanged,
           .completed = &OnGameCompleted});
    // Must come before StartGame, because OnStart uses the controller and the screen that OnInit
    // stores.
    for (const auto& step : _stepList) step->OnInit(*this);
    StartGame();
}

BubbleTeaCup& BubbleTeaController::TeaCup() const {
    return *_teaCup;
}

void BubbleTeaController::UnlockItem(int itemID) {
    IsBeverageStep() ? UnlockBeverageItems(itemID) : GameController::UnlockItem(itemID);
}

void BubbleTeaController::UnlockBeverageItems(int itemID) {
    // Each beverage list has its own index in the records, so the same item is unlocked once under
    // each of them.
    for (const auto& list : catalogue().ItemAssets) {
        if (list->Name == ItemAsset::kBeverage) record().UnlockItem(catalogue().GetIndex(*list), itemID);
    }
}

void BubbleTeaController::ResetTeaCupPositon() {
    _teaCup->node().SetLocalPosition(Vec2(0));
}

void BubbleTeaController::OnNextSceneTriggerHandler() {
    _teaCup->StopCompletedAnim();
    // The next scene finds the cup through the session, and its show animation is stopped first.
    GameSession::Current().BubbleTeaCup = _teaCup;
    const bool fullMenu = TutorialController::Of(*this).CompletedTutorial();
    HandOver(_teaCup->node(), fullMenu ? GameConfig::BurgerGameScene : GameConfig::LiveStreamScene);
}

}  // namespace BubbleTeaGame
