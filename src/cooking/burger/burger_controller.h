// Runs the burger game.
#pragma once

#include "cooking/burger/burger.h"
#include "cooking/pipeline/game_controller.h"
#include "core/services/mono_singleton.h"

namespace BurgerGame {

class StepBase;

class ScreenInGame : public Cooking::InGameScreen {
public:
    ScreenInGame() : InGameScreen("burger_game") {}
};

class ScreenComplete : public Cooking::CompleteScreen {
public:
    ScreenComplete() : CompleteScreen("burger_play") {}
};

class BurgerController : public MonoSingleton<BurgerController, Cooking::GameController> {
public:
    static inline Event<> OnGameCompleted;
    static inline Event<int> OnStepChanged;

    // Set by the scene.
    Ref<Burger> _burgerHolder;
    std::vector<Ref<StepBase>> _stepList;

    Burger& BurgerHolder() const { return *_burgerHolder; }

    /// The step's last pick counts towards the viewer's order.
    void CompleteCurrentStep(Action onCompleted = {}) override;

    void Initiate() override { OpenKitchen(); }

private:
    Task OpenKitchen();
    void OnNextSceneTriggerHandler() override;
};

}  // namespace BurgerGame
