/*
 * Puts a component on the kept scene root that feeds conversion data, stored or fresh, through one
 * parser. Created replays the stored text and then registers the component as listener; a success
 * callback stores the new text and parses it in turn. The result goes both to the shared values
 * and to the player's self-defined properties, while the other callbacks only log.
 */
#include "sdk/attribution/attribution_glue.h"

#include "engine/base/assets.h"
#include "engine/base/console.h"
#include "engine/scene/scene.h"
#include "sdk/data/data_pool.h"
#include "sdk/data/device_info_repo.h"
#include "sdk/data/player_info_repo.h"

using namespace engine;

namespace sdk {
namespace {

constexpr auto kConversionDataKey = "vantor_analytics_appsflyer_conversion_data";

struct AppsFlyerSettings {
    std::string devKey;
    std::string appID;
    bool getConversionData = false;

    static AppsFlyerSettings Load() {
        AppsFlyerSettings settings;
        assets::ReadJson("data/sdk/AppsFlyerSettings.json", [&](const nlohmann::json& json) {
            settings = {json.value("devKey", ""), json.value("appID", ""), json.value("getConversionData", false)};
        });
        return settings;
    }
};

// The type of the field that ForEach passes picks between the two overloads of Take.
void Take(const Json& value, AttributionValues::Text& field) {
    field = JsonUtil::TextOf(value);
}

// A value that cannot be read as a flag leaves the field as it was.
void Take(const Json& value, bool& field) {
    field = JsonUtil::FlagOf(value).value_or(field);
}

}  // namespace

Steps VantorSDKInit::Init() {
    scene::KeptRoot().AddChild("VantorSDKInit").Add<VantorAppsFlyerAndAdjust>();
    co_yield nullptr;
}

void VantorAppsFlyerAndAdjust::Created() {
    // Done before Init registers the listener, so that old data cannot land on top of a fresh
    // answer.
    UpdateConvrersionData(VDataPool::Instance().GetOrSet(kConversionDataKey, std::string()));
    const auto settings = AppsFlyerSettings::Load();
    platform::attribution().SetCustomerUserId(VDeviceInfoRepo::DeviceId());
    platform::attribution().Init(settings.devKey, settings.appID, this);
}

void VantorAppsFlyerAndAdjust::OnConversionDataSuccess(const std::string& data) {
    console::Log("------conversionData : {}", data);
    // Stored unchecked: a text that is not a JSON object is read back at the next start and
    // ignored again by the parser.
    VDataPool::Instance().Save(kConversionDataKey, data);
    UpdateConvrersionData(data);
}

void VantorAppsFlyerAndAdjust::OnConversionDataFail(const std::string& error) {
    console::Log("------onConversionDataFail : {}", error);
}

void VantorAppsFlyerAndAdjust::OnAppOpenAttribution(const std::string& data) {
    console::Log("------onAppOpenAttribution : {}", data);
}

void VantorAppsFlyerAndAdjust::OnAppOpenAttributionFailure(const std::string& error) {
    console::Log("------onAppOpenAttributionFailure : {}", error);
}

void VantorAppsFlyerAndAdjust::UpdateConvrersionData(const std::string& data) {
    const std::optional<Json> conversion = JsonUtil::TryFromJson<Json>(data);
    if (!conversion || !conversion->is_object()) return;

    // Starts from the present values, so a key missing from the new data keeps what earlier data
    // gave it.
    AttributionValues values = Values();
    Json properties;
    AttributionValues::ForEach(values, [&](const char* name, std::string_view key, auto& field) {
        if (!key.empty() && conversion->contains(key)) Take(JsonUtil::Member(*conversion, key), field);
        // Runs for fields with no key or no new value too, so the properties get the complete set.
        properties[name] = field;
    });
    // Left out of the player properties only; the shared values set next still have it.
    properties.erase("appsflyerIsFirstLaunch");
    _values->Set(values);
    VPlayerInfoRepo::SelfDefine::AddProperties(properties);
}

}  // namespace sdk
