#include "sdk/records/level_log.h"

#include <algorithm>

#include "sdk/data/data_pool.h"
#include "sdk/data/player_info_repo.h"

using namespace sdk;

namespace {

std::string_view NameOf(LevelStatus status) {
    constexpr std::string_view kNames[] = {"Fail", "Pass", "ReplayPass", "ReplayFail", "Skip"};
    return kNames[static_cast<int>(status)];
}

}  // namespace

VLevelLog::VLevelLog(int currentLevel, std::string difficulty, LevelStatus status,
                     std::chrono::duration<double> duration, int wave)
    : BaseVantorLog("VLevelLog"),
      currentLevel(std::max(currentLevel, 0)),
      difficulty(std::move(difficulty)),
      status(status),
      duration(static_cast<int>(duration.count())),
      wave(wave) {}

void VLevelLog::Send() {
    using enum LevelStatus;
    VDataPool& pool = VDataPool::Instance();
    const std::string levelId = fmt::format("{}_Difficulty_{}", currentLevel, difficulty);

    bool firstPass = false;
    pool.Compute<std::int64_t>("HasPassedLevel_" + levelId, [&](std::optional<std::int64_t> passedAt) {
        if (passedAt && status == Fail) status = ReplayFail;
        if (passedAt && status == Pass) status = ReplayPass;
        firstPass = status == Pass;
        return firstPass ? VTime::CurrentTimeSec() : passedAt;
    });
    if (firstPass) VPlayerInfoRepo::SetMaxPassedLevel(currentLevel);

    level = VPlayerInfoRepo::MaxPassedLevel();
    failCount = pool.Increase("Fail_Count_Level_" + levelId, status == Fail || status == ReplayFail ? 1 : 0);
    playCount = pool.Increase("Play_Count_Level_" + levelId, 1);
    BaseVantorLog::Send();
}

void VLevelLog::WriteFields(FieldWriter& out) const {
    out.SortKey("currentLevel", currentLevel);
    out.SortKey("difficulty", difficulty);
    out.SortKey("status", NameOf(status));
    out.Field("duration", duration);
    out.Field("wave", wave);
    out.Field("failCount", failCount);
    out.Field("playCount", playCount);
}
