/*
 * Connects a kitchen's settings and order buttons to their popups, and shows or hides its Next
 * button. A screen that overrides OnInit has to call this one, or neither button responds.
 */
#include "cooking/kitchen_screen.h"

#include "cooking/order/button_mission.h"
#include "cooking/order/popup_mission.h"
#include "core/ui/feedback.h"
#include "core/ui/motion.h"
#include "core/ui/ui_manager.h"
#include "engine/ui/button.h"
#include "home/settings/popup_setting.h"

namespace Cooking {
namespace {

void SetButtonAnimLoop(Ref<Node> button, bool isActive) {
    isActive ? motion::StartPulse(button) : motion::StopPulse(button);
}

}  // namespace

void KitchenScreen::OnInit(UIManager& manager) {
    ScreenBase::OnInit(manager);
    _btnSettings->onClick.Subscribe(this, &KitchenScreen::OnButtonSettingsClicked);
    _btnMission->OnInit([this] { OnButtonMissionClicked(); });
}

void KitchenScreen::SetActiveNext(Button& next, bool isActive, Action onCompleted) {
    const Ref<Node> button = next.node().SetActive(isActive);
    // Shared by both cases. The button and the action are captured by value, since the pop-in ends
    // after this function has returned.
    const Action settle = [button, isActive, onCompleted = std::move(onCompleted)] {
        Run(onCompleted);
        SetButtonAnimLoop(button, isActive);
    };
    // Hiding has no animation, so `onCompleted` has already run when this call returns.
    if (!isActive) return settle();
    motion::PopUp(button).OnComplete(settle);
}

void KitchenScreen::OnButtonMissionClicked() {
    feedback::Tap();
    UiManager->ShowPopup<PopupMission>();
}

void KitchenScreen::OnButtonSettingsClicked() {
    feedback::Tap();
    UiManager->ShowPopup<PopupSetting>();
}

}  // namespace Cooking
