// The viewer's order, as the home and all three kitchens show it.
#pragma once

#include "cooking/order/button_mission.h"
#include "cooking/order/popup_mission.h"
#include "scenes/common/interface.h"

namespace scenes {

/// The clipboard at the top left.
ButtonMission& MissionButton(Node& screen, std::string name);

PopupMission& AddMissionPopup(Interface& ui);

}  // namespace scenes
