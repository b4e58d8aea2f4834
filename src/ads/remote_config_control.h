#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "platform/remote_values.h"

class GoogleMobileAdsConsentController;

/// The values that can be changed from afar. Those of the last fetch are cached in the preferences, under their names.
class RemoteConfigControl : public engine::Component {
public:
    static inline engine::Ref<RemoteConfigControl> instance;

    // Set by the scene.
    engine::Ref<GoogleMobileAdsConsentController> googleMobileAdsConsent;

    /// However the fetch ended.
    engine::Event<> OnFetchDone;

    // These hold until others have been loaded. Periods are in seconds.
    int time_load_startapp = 10;
    int ads_interval = 25;
    bool rating_popup = true;
    bool show_collap_ad = true;
    bool show_collap_ingame = true;
    bool show_native_admob = true;
    bool show_open_ads = true;
    bool ad_on_off = false;
    int time_reload_collap_ad = 30;

    /// Loads the cache, fetches, and then goes on to consent.
    void InitializeFirebase();

    void Created() override { instance = this; }

private:
    void LoadData();
    void FetchDataAsync();
    void FetchComplete(platform::RemoteValues::Fetched fetched);
    void Activated();
    void RefrectProperties();
    void SaveData() const;
    void Finish();
};
