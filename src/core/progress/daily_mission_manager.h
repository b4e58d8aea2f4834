// How far each mission has come and which have been claimed. Nothing ever resets them.
#pragma once

#include <map>
#include <vector>

#include "core/save/archive.h"
#include "framework/prelude.h"

namespace DailyMission {

/// The ids that the game reports progress on. They are saved, and the missions' catalogue uses them.
enum MissionId : int {
    kFinishBubbleTea = 1,
    kFinishBurger,
    kEndLiveStream,
    kClaimGift,
    kBuyWithMoney,
    kChooseDecor,
    kEndJob,
};

struct UserMissionData {
    std::vector<int> CompletedMissions;
    std::map<int, int> InprogressMission;

    bool IsMissionCompleted(int id) const;
    int GetProgressOfMission(int id) const;

    void Fields(Archive& archive);
};

class DailyMissionManager : public Component {
public:
    static constexpr auto SAVE = "mission_data";

    UserMissionData User;

    /// The one in the global registry.
    static DailyMissionManager& Current();

    void Load();
    void Save() const;

    /// A mission that has been completed makes no more progress.
    void ProgressMission(int id, int amount = 1);
    void CompleteMission(int id);

    void Created() override;
};

}  // namespace DailyMission

using DailyMission::DailyMissionManager;
