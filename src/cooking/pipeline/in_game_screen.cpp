/*
 * Connects the item strip and the Next button to the controller: a press completes the current
 * step, and the step's completion starts the following one.
 */
#include "cooking/pipeline/in_game_screen.h"

#include "cooking/pipeline/game_controller.h"
#include "core/ui/feedback.h"
#include "engine/ui/button.h"

namespace Cooking {

void InGameScreen::OnInit(UIManager& manager) {
    KitchenScreen::OnInit(manager);
    _itemPanel->OnInit(*this, _position);
    _btnNextStep->onClick.Subscribe(this, &InGameScreen::OnButtonNextStepClicked);
}

void InGameScreen::SetActiveButtonNextStep(bool isActive, Action onCompleted) {
    SetActiveNext(*_btnNextStep, isActive, std::move(onCompleted));
}

void InGameScreen::NextStep() {
    // Next is withdrawn before the step completes, because completion may take a while and a
    // second press would complete the step again.
    SetActiveButtonNextStep(false);
    GameController& controller = _itemPanel->controller();
    // Moving on is left to the callback, so a step can finish its animation first.
    controller.CompleteCurrentStep([&controller] { controller.NextStep(); });
}

void InGameScreen::OnButtonNextStepClicked() {
    feedback::Tap();
    NextStep();
}

}  // namespace Cooking
