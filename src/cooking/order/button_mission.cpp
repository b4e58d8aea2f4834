/*
 * Runs the given action on a click and keeps the dot in step with two static events: a ticked item
 * lights it, a closed popup clears it. It listens only while enabled.
 */
#include "cooking/order/button_mission.h"

#include "cooking/order/in_game_mission.h"
#include "cooking/order/popup_mission.h"
#include "engine/ui/button.h"

ButtonMission& ButtonMission::OnInit(Action onClick) {
    _button->onClick.Subscribe(this, [this, onClick = std::move(onClick)] {
        Run(onClick);
        SetActiveNotiIcon(false);
    });
    SetActiveNotiIcon(false);
    return *this;
}

void ButtonMission::Enabled() {
    InGameMission::OnDoneAMission.Subscribe(this, &ButtonMission::OnDoneAMissionCallback);
    PopupMission::OnPopupClosed.Subscribe(this, &ButtonMission::OnPopupMissionClosedCallback);
}

void ButtonMission::Disabled() {
    InGameMission::OnDoneAMission.Unsubscribe(this);
    PopupMission::OnPopupClosed.Unsubscribe(this);
}

void ButtonMission::OnDoneAMissionCallback() {
    // The item that finishes the order lights no dot, as it is marked done before this event is
    // raised.
    if (!InGameMission::Current().IsCompleted()) SetActiveNotiIcon(true);
}
