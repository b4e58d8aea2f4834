#include "sdk/records/action_log.h"

#include "sdk/config/analytic_config.h"
#include "sdk/data/player_info_repo.h"
#include "sdk/lifecycle/game_obj.h"
#include "sdk/services/play_time_check_service.h"
#include "sdk/transport/log_wrapper.h"
#include "sdk/util/text.h"

using namespace sdk;

namespace {

struct Trail : VSingleton<Trail> {
    Trail() {
        VGameObj::OnGameContinue.Subscribe(VGameObj::Instance(), [] { VActionLog("GameContinue").Send(); });
        VGameObj::OnGameStop.Subscribe(VGameObj::Instance(), [] { PostAtOnce(VActionLog("GameStop")); });
    }

    const std::string SessionGuid = NewGuid();
    std::string LastAction = "GameStart";
    std::int64_t LastActionTime = PlayTimeCheckService::SessionStartTime();
};

}  // namespace

VActionLog::VActionLog(std::string actionName)
    : BaseVantorLog("VActionLog"), aTo(std::move(actionName)), sessionId(VPlayerInfoRepo::SessionId()) {
    Trail& trail = Trail::Instance();
    const std::int64_t now = VTime::CurrentTimeSec();
    sessionUid = trail.SessionGuid;
    aFrom = std::exchange(trail.LastAction, aTo);
    aTime = static_cast<int>(now - std::exchange(trail.LastActionTime, now));
}

void VActionLog::Send() {
    if (AnalyticConfigs::Instance()->vCoreAnalyticActionLogEnable) BaseVantorLog::Send();
}

void VActionLog::WriteFields(FieldWriter& out) const {
    out.SortKey("aFrom", aFrom);
    out.SortKey("aTo", aTo);
    out.Field("aTime", aTime);
    out.Field("sessionId", sessionId);
    out.Field("sessionUid", sessionUid);
}
