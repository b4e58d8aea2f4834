/*
 * Keeps the remote settings in step between the fields, the preferences and the remote values
 * service. InitializeFirebase fills the fields from the cache, offers them as defaults and
 * fetches; a successful fetch is activated, copied into the fields and cached for the next start.
 * Control then comes to Finish, as it does straight away after the other outcomes, to raise
 * OnFetchDone and start the consent request. The two tables below drive all the copying.
 */
#include "ads/remote_config_control.h"

#include <algorithm>
#include <limits>

#include "ads/google_mobile_ads_consent_controller.h"
#include "ads/support.h"
#include "engine/base/console.h"
#include "engine/storage/preferences.h"

using namespace engine;

namespace {

using Config = RemoteConfigControl;
using Outcome = platform::RemoteValues::Outcome;

// Ties one key, used both by the service and in the preferences, to the field it fills. A new
// setting needs a row as well as a field, or nothing here loads, fetches or saves it.
template <class T>
struct Entry {
    const char* key;
    T Config::*field;
    /// What it is while the cache has nothing.
    T uncached;
};

constexpr Entry<int> kNumbers[] = {
    {"time_load_startapp", &Config::time_load_startapp, 10},
    {"ads_interval", &Config::ads_interval, 25},
    {"time_reload_collap_ad", &Config::time_reload_collap_ad, 30},
};

// ad_on_off starts false in the class but is true here, so with nothing cached it turns true once
// LoadData has run.
constexpr Entry<bool> kFlags[] = {
    {"rating_popup", &Config::rating_popup, true},
    {"show_open_ads", &Config::show_open_ads, true},
    {"show_native_admob", &Config::show_native_admob, true},
    {"show_collap_ad", &Config::show_collap_ad, true},
    {"show_collap_ingame", &Config::show_collap_ingame, true},
    {"ad_on_off", &Config::ad_on_off, true},
};

// Clamped first, since casting a double beyond the range of int is undefined: 29.9 gives 29 and
// 1e12 gives 2147483647.
int Truncate(double number) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

}  // namespace

void RemoteConfigControl::InitializeFirebase() {
    LoadData();
    platform::RemoteValues::Values defaults;
    // The fields must have been loaded by now, as their cached values become the defaults.
    for (const auto& each : kNumbers) defaults[each.key] = static_cast<double>(this->*each.field);
    for (const auto& each : kFlags) defaults[each.key] = this->*each.field;
    platform::remoteValues().SetDefaults(std::move(defaults));
    console::Log("RemoteConfig configured and ready!");
    FetchDataAsync();
}

void RemoteConfigControl::LoadData() {
    for (const auto& each : kNumbers) this->*each.field = Preferences::GetInt(each.key, each.uncached);
    for (const auto& each : kFlags) this->*each.field = Preferences::GetInt(each.key, each.uncached) != 0;
}

void RemoteConfigControl::FetchDataAsync() {
    console::Log("Fetching data...");
    platform::remoteValues().Fetch(ads::Reply(this, &Config::FetchComplete));
}

void RemoteConfigControl::FetchComplete(platform::RemoteValues::Fetched fetched) {
    switch (fetched.outcome) {
        case Outcome::Success:
            console::Log("Fetch completed successfully!");
            platform::remoteValues().Activate(ads::Reply(this, &Config::Activated));
            console::Log("Remote data loaded and ready (last fetch time {}).", Calendar::Format(fetched.time));
            // Activated calls Finish itself, so going on to the call below would raise OnFetchDone
            // twice.
            return;
        case Outcome::Failure:
            console::Log("Fetch encountered an error.");
            console::Log("Fetch failed for unknown reason");
            break;
        case Outcome::Throttled:
            console::Log("Fetch encountered an error.");
            console::Log("Fetch throttled until {}", Calendar::Format(fetched.time));
            break;
        case Outcome::Pending:
            console::Log("Fetch completed successfully!");
            console::Log("Latest Fetch call still pending.");
            break;
        case Outcome::Canceled: console::Log("Fetch canceled."); break;
    }
    // Without newly fetched values the cached ones stand, and the consent request still follows.
    Finish();
}

void RemoteConfigControl::Activated() {
    RefrectProperties();
    Finish();
}

void RemoteConfigControl::RefrectProperties() {
    for (const auto& each : kNumbers) this->*each.field = Truncate(platform::remoteValues().Number(each.key));
    for (const auto& each : kFlags) this->*each.field = platform::remoteValues().Flag(each.key);
    SaveData();
}

void RemoteConfigControl::SaveData() const {
    for (const auto& each : kNumbers) Preferences::SetInt(each.key, this->*each.field);
    for (const auto& each : kFlags) Preferences::SetInt(each.key, this->*each.field);
}

void RemoteConfigControl::Finish() {
    OnFetchDone.Raise();
    googleMobileAdsConsent->StartRequest();
}
