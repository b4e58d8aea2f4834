#pragma once

#include <string>
#include <vector>

#include "engine/locale/localized_string.h"
#include "framework/prelude.h"

struct Mission {
    /// One of `DailyMission::MissionId`.
    int Id = 0;
    /// For whoever edits the list; the player never sees it.
    std::string MissionDescription;
    Sprite MissionIcon;
    LocalizedString MissionDescriptionLocalized;
    int TargetProgress = 1;
    int Reward = 0;
};

struct DailyMissionSO {
    std::vector<Mission> dailyMissions;
};
