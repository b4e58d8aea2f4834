#include "sdk/records/base_log.h"

#include "platform/device.h"
#include "sdk/attribution/advertising_id.h"
#include "sdk/attribution/attribution_glue.h"
#include "sdk/data/data_pool.h"
#include "sdk/data/device_info_repo.h"
#include "sdk/data/player_info_repo.h"
#include "sdk/services/retention_check_service.h"
#include "sdk/transport/log_send_service.h"
#include "sdk/util/text.h"

using namespace sdk;

namespace {

using Device = VDeviceInfoRepo;
using Player = VPlayerInfoRepo;

/// The warehouse expects these of every game. They belong to an attribution service that this one does not use.
constexpr std::string_view kUnusedFields[] = {"adjustID",       "adjustTrackerToken", "adjustNetwork",
                                              "adjustCampaign", "adjustAdGroup",      "adjustCreative",
                                              "adjustCostType", "adjustCostAmount",   "adjustCostCurrency"};

int NextApiId(std::string_view className) {
    return VDataPool::Instance().Increase(fmt::format("{}app_id", className), 1, -1);  // The first is 0.
}

}  // namespace

BasicLog::BasicLog(std::string_view className)
    : uuid(NewGuid()),
      appVersion(Device::AppVersion()),
      abTestingValue(Player::AbTestingValue()),
      abTestingVariable(Player::AbTestingVariable()),
      accountId(Player::AccountID()),
      installVersion(Player::InstallVersion()),
      installDay(VTime::DateToString(RetentionCheckService::FirstLoginDate())),
      retentionDay(RetentionCheckService::Retention()),
      deviceId(Device::DeviceId()),
      gameId(Device::PackageName()),
      gameName(Device::GameName()),
      platform(Device::Platform()),
      level(Player::MaxPassedLevel()),
      sdkVersion("2.3.0"),
      clientCreateDate(VTime::CurrentTimeMillis()),
      inAppCount(Player::InApp::InAppCount()),
      adCount(Player::Ad::AdCountOf(AdType::Interstitial) + Player::Ad::AdCountOf(AdType::Reward)),
      apiId(NextApiId(className)),
      advertisingId(VantorAdvertisingId::Cached()),
      idFv(platform::device().uniqueIdentifier),
      deviceOs(Device::DeviceOs()),
      deviceName(Device::DeviceName()),
      deviceModel(Device::DeviceModel()),
      screenWidth(Device::ScreenWidth()),
      screenHeight(Device::ScreenHeight()),
      screenDpi(Device::ScreenDpi()),
      deviceGpu(Device::DeviceGpu()),
      deviceCpu(Device::DeviceCpu()),
      language(Device::Language()),
      attribution(VantorAppsFlyerAndAdjust::Values()) {}

void BasicLog::WriteHeader(FieldWriter& out) const {
    out.Field("uuid", uuid);
    out.SortKey("appVersion", appVersion);
    out.SortKey("abTestingValue", abTestingValue);
    out.SortKey("abTestingVariable", abTestingVariable);
    out.DistributionKey("accountId", accountId);
    out.SortKey("installVersion", installVersion);
    out.SortKey("installDay", installDay);
    out.SortKey("retentionDay", retentionDay);
    out.Field("deviceId", deviceId);
    out.Field("gameId", gameId);
    out.Field("gameName", gameName);
    out.Field("platform", platform);
    out.Field("level", level);
    out.Field("sdkVersion", sdkVersion);
    out.Field("clientCreateDate", clientCreateDate);
    out.Field("inAppCount", inAppCount);
    out.Field("adCount", adCount);
    out.Field("apiId", apiId);
    out.Field("advertisingId", advertisingId);
    out.Field("idFv", idFv);
    out.Field("deviceOs", deviceOs);
    out.Field("deviceName", deviceName);
    out.Field("deviceModel", deviceModel);
    out.Field("screenWidth", screenWidth);
    out.Field("screenHeight", screenHeight);
    out.Field("screenDpi", screenDpi);
    out.Field("deviceGpu", deviceGpu);
    out.Field("deviceCpu", deviceCpu);
    out.Field("language", language);
    AttributionValues::ForEach(attribution,
                               [&](const char* name, const char*, const auto& value) { out.Field(name, value); });
    for (const std::string_view name : kUnusedFields) out.Field(name, AttributionValues::Text());
}

void BaseVantorLog::Send() {
    LogSendService::Instance().Enqueue(DataWrapper(*this));
}

std::string BaseVantorLog::ToJson() const {
    Json record;
    FieldWriter out(record);
    WriteHeader(out);
    WriteFields(out);
    return JsonUtil::ToJson(record);
}
