#include "sdk/services/play_time_check_service.h"

#include "sdk/lifecycle/game_obj.h"
#include "sdk/records/session_log.h"
#include "sdk/transport/log_wrapper.h"
#include "sdk/util/vtime.h"

namespace sdk {

void PlayTimeCheckService::Init() {
    *_startTime = *_sessionStartTime = VTime::CurrentTimeSec();
    VGameObj::OnGameStop.Subscribe(VGameObj::Instance(), SaveTotalTime);
    VGameObj::OnGameContinue.Subscribe(VGameObj::Instance(), [] { *_startTime = VTime::CurrentTimeSec(); });
}

void PlayTimeCheckService::SaveTotalTime() {
    PostAtOnce(VSessionLog("USER_TOTAL_TIME", std::chrono::seconds(VTime::CurrentTimeSec() - *_startTime), 0));
}

}  // namespace sdk
