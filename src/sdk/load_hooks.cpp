#include "sdk/load_hooks.h"

#include "sdk/attribution/advertising_id.h"
#include "sdk/attribution/attribution_glue.h"
#include "sdk/config/config_init.h"
#include "sdk/data/data_pool.h"
#include "sdk/data/device_info_repo.h"
#include "sdk/data/player_info_repo.h"
#include "sdk/force_update/core_popup_force_update.h"
#include "sdk/lifecycle/generics.h"
#include "sdk/lifecycle/thread_service.h"
#include "sdk/services/play_time_check_service.h"
#include "sdk/services/retention_check_service.h"
#include "sdk/transport/log_send_service.h"
#include "sdk/vantor_main.h"

namespace sdk {

void AddLoadHooks(engine::LoadHooks& hooks, const engine::Template& forceUpdatePopup) {
    hooks.beforeSplash.push_back([] {
        VGenerics::Register<IVInit, VantorAdvertisingId, VantorSDKInit, VConfigInit>();
        VGenerics::Register<IPioneerService, VThreadService>();
        VGenerics::Register<ITerminalService, VDataPool>();
        VDeviceInfoRepo::Init();
    });
    hooks.beforeFirstScene.push_back(VantorMain::Init);
    hooks.afterFirstScene.push_back([forceUpdatePopup] {
        VThreadService::Init();
        VAction::InitVAction();
        VPlayerInfoRepo::Init();
        LogSendService::Init();
        PlayTimeCheckService::Init();
        RetentionCheckService::Init();
        CorePopupForceUpdate::Init(forceUpdatePopup);
    });
}

}  // namespace sdk
