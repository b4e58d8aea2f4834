/*
 * Runs the opening screen: it pauses for a second, starts the load, and activates the scene after
 * a configured time. The bar and percentage follow that time, not the load's progress.
 */
#include "core/flow/loading_control.h"

#include "ads/app_open_ad_manager.h"
#include "ads/google_mobile_ads_manager.h"
#include "ads/remote_config_control.h"
#include "engine/scene/scene.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

Routine LoadingControl::LoadScene(std::string sceneName) {
    co_await Seconds(1);
    const auto duration = static_cast<float>(RemoteConfigControl::instance->time_load_startapp);
    // Started before the wait, so that loading goes on behind the bar.
    scene::Loading loading = scene::Load(sceneName);
    tween::Count(this, 0, 100, duration,
                 [this](int percent) { _loadingText->SetText(LocalizedString("common.loading", percent)); });
    tween::Fill(_loadingFillImage, 1, duration).SetEase(Ease::Linear);
    co_await Seconds(duration);

    loading.AllowActivation();
    AppOpenAdManager::instance->isStart = false;
    GoogleMobileAdsManager::instance->LoadBannerAds();
}
