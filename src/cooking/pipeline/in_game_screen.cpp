#include "cooking/pipeline/in_game_screen.h"

#include "cooking/order/button_mission.h"
#include "cooking/order/popup_mission.h"
#include "cooking/pipeline/game_controller.h"
#include "core/ui/feedback.h"
#include "core/ui/motion.h"
#include "core/ui/ui_manager.h"
#include "engine/ui/button.h"
#include "home/settings/popup_setting.h"

namespace Cooking {

void InGameScreen::OnInit(UIManager& manager) {
    ScreenBase::OnInit(manager);
    _itemPanel->OnInit(*this, _position);
    _btnSettings->onClick.Subscribe(this, &InGameScreen::OnButtonSettingsClicked);
    _btnNextStep->onClick.Subscribe(this, &InGameScreen::OnButtonNextStepClicked);
    _btnMission->OnInit([this] { OnButtonMissionClicked(); });
}

void InGameScreen::SetActiveButtonNextStep(bool isActive, Action onCompleted) {
    _btnNextStep->node().SetActive(isActive);
    const Action settle = [this, isActive, onCompleted = std::move(onCompleted)] {
        Run(onCompleted);
        SetButtonAnimLoop(isActive);
    };
    if (!isActive) return settle();
    motion::PopUp(_btnNextStep->node()).OnComplete(settle);
}

void InGameScreen::SetButtonAnimLoop(bool isActive) {
    isActive ? motion::StartPulse(_btnNextStep->node()) : motion::StopPulse(_btnNextStep->node());
}

void InGameScreen::NextStep() {
    SetActiveButtonNextStep(false);
    GameController& controller = _itemPanel->controller();
    controller.CompleteCurrentStep([&controller] { controller.NextStep(); });
}

void InGameScreen::OnButtonNextStepClicked() {
    feedback::Tap();
    NextStep();
}

void InGameScreen::OnButtonMissionClicked() {
    feedback::Tap();
    UiManager->ShowPopup<PopupMission>();
}

void InGameScreen::OnButtonSettingsClicked() {
    feedback::Tap();
    UiManager->ShowPopup<PopupSetting>();
}

}  // namespace Cooking
