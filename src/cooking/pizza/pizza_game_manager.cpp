/*
 * Drives the kitchen as a chain of steps. The screen's Next event ends the current step, and the
 * callback given to that step moves the index on and starts the one after it. When the list runs
 * out, the pizza's node goes under the session's node and the completion popup shows. The popup
 * then calls back for the move to the stream.
 */
#include "cooking/pizza/pizza_game_manager.h"

#include "cooking/pizza/popup_pizza_completed.h"
#include "cooking/pizza/screen_in_game.h"
#include "cooking/trophy.h"
#include "core/flow/game_session.h"
#include "core/flow/scene_loader.h"
#include "core/services/service_locator.h"
#include "engine/tween/shortcuts.h"

namespace Pizza {

PizzaGameManager& PizzaGameManager::Of(const Component& component) {
    return ServiceLocator::ForSceneOf(component).Get<PizzaGameManager>();
}

void PizzaGameManager::Created() {
    ServiceLocator::ForSceneOf(*this).Register<PizzaGameManager>(*this);
    GameSession::Current().SetActiveCharacter(false);
    GameSession::Current().SetActiveBackground(true);
}

void PizzaGameManager::Started() {
    // Setup has to come first: the base step's `Initialized` switches its node off, which would
    // undo the start of the first step.
    Initialized();
    StartGame();
}

void PizzaGameManager::Initialized() {
    for (const auto& step : _steps) step->Initialized(*this);
    UiManager().GetScreen<ScreenInGame>()->OnNextButtonClicked.Subscribe(this, &PizzaGameManager::NextStep);
    _pizzaHandler->Initialized();
    _pizzaAnimator->SetAnimation(EAnimationSpineType::flour, false);
    SetActivePizzaAnim(true);
    SetActiveHandAnim(false);
}

void PizzaGameManager::StartGame() {
    UiManager().ShowScreen<ScreenInGame>();
    _steps.at(_currentIndex)->StartStep();
}

void PizzaGameManager::NextStep() {
    // The index moves only inside the callback, so a step that holds back its `onDone` remains the
    // current one until it calls it. With three steps, the callback of step 2 raises the index to
    // 3, which is past the end, so the finish runs instead.
    _steps.at(_currentIndex)->EndStep([this] {
        if (++_currentIndex < _steps.size()) return _steps[_currentIndex]->StartStep();
        SetupPizzaEndGame();
        UiManager().ShowPopup<PopupPizzaCompleted>();
    });
}

void PizzaGameManager::SetupPizzaEndGame() {
    GameSession& session = GameSession::Current();
    session.Pizza = _pizzaHandler;
    trophy::Present(_pizzaHandler->node().SetParent(session.node()).SetLocalPosition(Vec2(0)));
}

PizzaGameManager& PizzaGameManager::StopCompletedAnim() {
    tween::Kill(_pizzaHandler->node());
    // The callback holds the pizza and not the manager, so it does not need the manager to be
    // there 0.8 s later, when the scene is already being left.
    tween::DelayedCall(_pizzaHandler, 0.8f, [pizza = _pizzaHandler] { pizza->SetLayer(kDefaultLayer); });
    return *this;
}

void PizzaGameManager::StartLive() {
    SceneLoader::Current().FadeIn(GameConfig::LiveStreamScene);
}

}  // namespace Pizza
