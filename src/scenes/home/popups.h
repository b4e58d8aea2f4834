// The home's popups that pay the player, and the one that asks for stars.
#pragma once

#include <memory>

#include "home/wheel/lucky_wheel_config.h"
#include "scenes/common/interface.h"
#include "scenes/home/icon_tile.h"

class BonusButton;
class DailyButton;
struct DailyMissionSO;

namespace scenes {

// bonus.cpp
BonusButton& BuildBonusButton(Node& parent, const IconTileOptions& options);
void AddBonusPopup(Interface& ui, BonusButton& opener);

// missions.cpp
DailyButton& BuildDailyButton(Node& parent, const IconTileOptions& options);
void AddMissionsPopup(Interface& ui);

// lucky_wheel.cpp
inline constexpr int kWheelSlots = 8;
void AddLuckyWheelPopup(Interface& ui);

// rate_us.cpp
void AddRatePopup(Interface& ui);

// reward_catalogues.cpp
DailyMissionSO ReadMissions();
std::shared_ptr<const LuckyWheelConfigSO> ReadLuckyWheel();

}  // namespace scenes
