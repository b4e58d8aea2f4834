/*
 * Sends the player's properties and the tests in force to the gateway, and puts its reply in
 * force. Init schedules UpdateFromWeb and yields until the action is done. UpdateFromWeb fetches,
 * parses and saves the reply, drops the cached typed configurations and then announces the change;
 * UpdateFromNet holds the state of this for others to read.
 */
#include "sdk/config/config_init.h"

#include "platform/services.h"
#include "sdk/actions/http_request.h"
#include "sdk/config/config_repo.h"
#include "sdk/config/vantor_config.h"
#include "sdk/data/device_info_repo.h"
#include "sdk/data/player_info_repo.h"
#include "sdk/lifecycle/thread_service.h"

namespace sdk {
namespace {

constexpr auto kPath = "/ruxogateway/abtestingservice/sdk-request/get-config";
// Times are cut to whole days before they are subtracted, so retentionDay counts day boundaries,
// not full days: a first login at 86,300,000 and a request at 86,500,000 give 1 - 0 = 1, though
// only 200 seconds lie between.
constexpr std::int64_t kMillisPerDay = 86'400'000;

Json PlayerProperties() {
    using Device = VDeviceInfoRepo;
    using Player = VPlayerInfoRepo;
    // Taken once, so that the maximum, total and currency below belong to the same state.
    const InAppData purchases = Player::InApp::InAppLtv();
    Json properties = {
        {"platform", Device::Platform()},
        {"appversion", Device::AppVersion()},
        {"deviceId", Device::DeviceId()},
        {"deviceName", Device::DeviceName()},
        {"deviceOs", Device::DeviceOs()},
        {"firstLogin", Player::FirstLogInMillis()},
        {"installVersion", Player::InstallVersion()},
        {"accountId", Player::AccountID()},
        {"level", Player::MaxPassedLevel()},
        {"adLtv", Player::Ad::AdLtv()},
        {"interAdCount", Player::Ad::AdCountOf(AdType::Interstitial)},
        {"rewardAdCount", Player::Ad::AdCountOf(AdType::Reward)},
        {"inAppCount", Player::InApp::InAppCount()},
        {"inAppMax", purchases.max},
        {"inAppTotal", purchases.total},
        {"inAppCurrency", purchases.isoCurrencyCode},
        {"retentionDay", VTime::CurrentTimeMillis() / kMillisPerDay - Player::FirstLogInMillis() / kMillisPerDay},
    };
    // Overwrites on equal names: a self-defined "level" would replace the one above.
    properties.update(Player::SelfDefine::Properties());
    return properties;
}

Json ConfigRequest() {
    return {
        {"runningAbTesting", VConfigRepo::RunningAbTesting()},
        {"packageName", VDeviceInfoRepo::PackageName()},
        {"abTestingConfigs", VConfigRepo::TestingConfigs()},
        {"campaignMeta", VConfigRepo::CampaignMeta()},
        {"properties", PlayerProperties()},
    };
}

}  // namespace

Steps VConfigInit::Init() {
    const auto update = std::make_shared<UnitAction>(UpdateFromWeb);
    update->Schedule();
    while (!update->Done()) {
        co_yield nullptr;
    }
}

void VConfigInit::UpdateFromWeb() {
    *VantorConfig::UpdateFromNet = ExecState::Processing;
    // A failed fetch, as with no host set, or a reply that does not parse throws before Save, so
    // the former configuration stays in force.
    const bool updated = Attempt([] {
        const std::string reply = HttpRequest::Fetch(
            {.URL = Endpoint(platform::configHost(), kPath), .JsonBody = JsonUtil::ToJson(ConfigRequest())});
        VConfigRepo::Save(JsonUtil::FromJson<ConfigResponse>(reply));
        // Must follow Save: cleared earlier, the cache could be refilled from the old reply and
        // keep it.
        VantorConfig::ClearCache();
    });
    *VantorConfig::UpdateFromNet = updated ? ExecState::Succeed : ExecState::Failed;
    // The state is set before this, so listeners already find Succeed.
    if (updated) std::make_shared<MainThreadAction>([] { VantorConfig::OnUpdateFromNet.Raise(); })->Invoke();
}

}  // namespace sdk
