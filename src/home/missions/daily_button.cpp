/*
 * Checks on every tick whether a mission's reward can be claimed, and switches the dot to match.
 */
#include "home/missions/daily_button.h"

#include "core/ui/ui_manager.h"
#include "home/missions/popup_daily_missions.h"

void DailyButton::Tick() {
    SetNotiIcon(IUIManager::Of(*this).GetPopup<PopupDailyMissions>()->AnyMissionCanReceiveReward());
}
