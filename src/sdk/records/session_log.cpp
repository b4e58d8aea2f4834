#include "sdk/records/session_log.h"

#include "sdk/data/data_pool.h"
#include "sdk/data/player_info_repo.h"

using namespace sdk;

VSessionLog::VSessionLog(std::string mode, std::chrono::duration<double> time, int currentLevel)
    : BaseVantorLog("VSessionLog"),
      gameMode(std::move(mode)),
      sessionId(VPlayerInfoRepo::SessionId()),
      sessionTime(static_cast<int>(time.count())),
      modeTotalTime(VDataPool::Instance().Increase<std::int64_t>("Session_Total_" + gameMode, sessionTime)),
      currentLevel(currentLevel) {}

void VSessionLog::WriteFields(FieldWriter& out) const {
    out.SortKey("gameMode", gameMode);
    out.Field("sessionId", sessionId);
    out.Field("sessionTime", sessionTime);
    out.Field("currentLevel", currentLevel);
    out.Field("modeTotalTime", modeTotalTime);
}
