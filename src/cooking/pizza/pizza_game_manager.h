// Runs the pizza's steps one after another, and hands the finished pizza to the game session.
#pragma once

#include "cooking/pizza/pizza_handler.h"
#include "cooking/pizza/pizza_step_base.h"
#include "core/character/spine_animation_handler.h"
#include "core/ui/ui_manager.h"

namespace Pizza {

class PizzaGameManager : public Component {
public:
    // Set by the scene.
    /// Kneading, spreading and the griller's door.
    Ref<SpineAnimationHandler> _pizzaAnimator;
    Ref<SpineAnimationHandler> _handAnimator;
    Ref<Pizza::PizzaHandler> _pizzaHandler;
    /// In the order of play. The dough comes first.
    std::vector<Ref<PizzaStepBase>> _steps;

    /// The one of this component's scene.
    static PizzaGameManager& Of(const Component& component);

    IUIManager& UiManager() const { return IUIManager::Of(*this); }
    SpineAnimationHandler& PizzaAnimator() const { return *_pizzaAnimator; }
    SpineAnimationHandler& HandAnimator() const { return *_handAnimator; }
    Pizza::PizzaHandler& PizzaHandler() const { return *_pizzaHandler; }

    void SetActivePizzaAnim(bool active) { _pizzaAnimator->node().SetActive(active); }
    void SetActiveHandAnim(bool active) { _handAnimator->node().SetActive(active); }

    PizzaGameManager& StopCompletedAnim();
    void StartLive();

    void Created() override;
    void Started() override;

private:
    void Initialized();
    void StartGame();
    void NextStep();
    void SetupPizzaEndGame();

    std::size_t _currentIndex = 0;
};

}  // namespace Pizza
