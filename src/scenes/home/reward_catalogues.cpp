/*
 * Loads the daily missions and the lucky wheel's slots from JSON, refusing data that breaks their
 * rules. Both loaders walk an array, turn each entry into a record with ReadMission or ReadSlot,
 * store it, and check its id against a set. A broken rule throws std::invalid_argument out of the
 * callback.
 */
#include <nlohmann/json.hpp>
#include <set>

#include "engine/base/assets.h"
#include "home/missions/mission.h"
#include "scenes/home/popups.h"

namespace scenes {
namespace {

using nlohmann::json;

void Require(bool holds, const char* complaint) {
    if (!holds) throw std::invalid_argument(complaint);
}

Mission ReadMission(const json& entry) {
    // A missing key throws here too, since at() has no fallback; only "note" may be left out.
    const int target = entry.at("target"), reward = entry.at("reward");
    Require(target > 0 && reward > 0, "its target and reward must be above 0");
    return {
        .Id = entry.at("id"),
        .MissionDescription = entry.value("note", ""),
        .MissionIcon = Sprite(entry.at("icon").get<std::string>()),
        .MissionDescriptionLocalized = LocalizedString(entry.at("text").get<std::string>(), target),
        .TargetProgress = target,
        .Reward = reward,
    };
}

// An entry without a "kind" gives coins, and so does any word but "item". A rate or amount of 0 is
// accepted.
LuckyWheelRewardConfig ReadSlot(const json& entry) {
    const LuckyWheelRewardConfig slot{
        .RewardId = entry.at("id"),
        .Rate = entry.at("rate"),
        .Reward = entry.value("kind", "coins") == "item" ? ELuckyWheelReward::Item : ELuckyWheelReward::Coins,
        .RewardAmount = entry.at("amount"),
    };
    Require(slot.Rate >= 0 && slot.RewardAmount >= 0, "its rate or amount is negative");
    return slot;
}

}  // namespace

DailyMissionSO ReadMissions() {
    DailyMissionSO list;
    std::set<int> ids;
    assets::ReadJson("data/missions.json", [&](const json& file) {
        assets::ReadEach(file, "missions", [&](const json& entry) {
            // emplace_back returns the stored mission, and insert reports false for an id seen
            // before.
            Require(ids.insert(list.dailyMissions.emplace_back(ReadMission(entry)).Id).second, "its id is taken");
        });
    });
    return list;
}

std::shared_ptr<const LuckyWheelConfigSO> ReadLuckyWheel() {
    auto wheel = std::make_shared<LuckyWheelConfigSO>();
    std::set<std::string> ids;
    assets::ReadJson("data/lucky_wheel.json", [&](const json& file) {
        assets::ReadEach(file, "slots", [&](const json& entry) {
            Require(ids.insert(wheel->Configs.emplace_back(ReadSlot(entry)).RewardId).second, "its id is taken");
        });
        Require(wheel->Configs.size() == kWheelSlots, "the wheel is drawn with eight slots");
    });
    return wheel;
}

}  // namespace scenes
