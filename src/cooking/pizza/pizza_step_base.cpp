/*
 * Gives a step its manager and screen and keeps its node off until it starts; `EndStep` switches
 * the node off before `onDone`, within which the next step comes on.
 */
#include "cooking/pizza/pizza_step_base.h"

#include "cooking/pizza/pizza_game_manager.h"
#include "cooking/pizza/screen_in_game.h"

namespace Pizza {

void PizzaStepBase::Initialized(PizzaGameManager& manager) {
    GameManager = manager;
    ScreenInGame = manager.UiManager().GetScreen<Pizza::ScreenInGame>();
    node().SetActive(false);
}

void PizzaStepBase::EndStep(const Action& onDone) {
    node().SetActive(false);
    Run(onDone);
}

}  // namespace Pizza
