/*
 * Starts the mobile ads service along with the app-open and rewarded interstitial managers, and
 * runs the banner strip. Each banner load removes the old banner, then chooses between a
 * collapsible one and the mediation banner by remote values and the in-game state. While
 * collapsible banners are switched on, each load also sets the timer for the next. A new consent
 * answer is passed to the two other managers, and replaces a banner that was asked for under a
 * different one.
 */
#include "ads/google_mobile_ads_manager.h"

#include "ads/ad_reports.h"
#include "ads/app_open_ad_manager.h"
#include "ads/ironsource_ads_manager.h"
#include "ads/remote_config_control.h"
#include "ads/reward_interstitial_manager.h"
#include "ads/support.h"
#include "engine/base/console.h"
#include "engine/task/after.h"
#include "platform/consent.h"
#include "sdk/util/text.h"

using namespace engine;
using platform::MobileAds;

namespace {

/// In place of a remote period that is none.
constexpr int kFallbackPeriod = 30;

}  // namespace

void GoogleMobileAdsManager::Created() {
    if (ads::Claim(instance, *this)) platform::consent().answered.Subscribe(this, &GoogleMobileAdsManager::Renew);
}

void GoogleMobileAdsManager::Renew() {
    if (_appOpenAdManager) _appOpenAdManager->Renew();
    if (_rewardInterstitialManager) _rewardInterstitialManager->Renew();
    // The same answer given again leaves the banner up, because only a change in personalisation
    // calls for a new one.
    if (bannerViewAd && _bannerPersonalised != platform::consent().adsPersonalised()) LoadBannerAds();
}

void GoogleMobileAdsManager::InitialAds() {
    if (!RemoteConfigControl::instance->ad_on_off) return;
    platform::mobileAds().options.eventsOnMainThread = true;
    platform::mobileAds().Start([](const std::vector<MobileAds::Adapter>& adapters) {
        for (const auto& [name, ready] : adapters) {
            console::Log("Adapter: {} {}", name, ready ? "is initialized." : "not ready.");
        }
    });
    _appOpenAdManager->LoadAd();
    _rewardInterstitialManager->LoadAd();
}

void GoogleMobileAdsManager::SetInGameState(bool isInGame) {
    _isIngame = isInGame;
    console::Error("======== IS INGAME {}", isInGame ? "True" : "False");
}

void GoogleMobileAdsManager::LoadBannerAds() {
    const RemoteConfigControl& config = *RemoteConfigControl::instance;
    DestroyBanner();
    if (!config.ad_on_off) return;
    // With collapsible banners off, the mediation banner takes over and no reload timer is set
    // here.
    if (!config.show_collap_ad) return IronsourceAdsManager::instance->ShowIronBanner();

    IronsourceAdsManager::instance->HideIronBanner();
    // The mediation banner stands in during play, but the timer below still runs, so the next turn
    // looks at the state afresh.
    if (!config.show_collap_ingame && _isIngame) {
        IronsourceAdsManager::instance->ShowIronBanner();
    } else if (platform::consent().adsAllowed()) {
        CreateBannerView();
        console::Log("Loading banner ad.");
        const MobileAds::Request request =
            ads::AdRequest({{"collapsible", "bottom"}, {"collapsible_request_id", sdk::NewGuid()}});
        // Kept from the request itself, for Renew to compare with a later answer.
        _bannerPersonalised = request.personalised;
        bannerViewAd->Load(request);
    }
    // Reached even when ads are not allowed and no banner was made, so a later turn can find them
    // allowed.
    StartReloadBanner(config.time_reload_collap_ad);
}

void GoogleMobileAdsManager::StartReloadBanner(int time) {
    _reload.Stop();
    // A period of 45 is used as it is, while 0 or less becomes 30 seconds. The old timer was
    // stopped first, so calls from outside do not start a second chain of reloads.
    _reload = After(this, Seconds(time > 0 ? time : kFallbackPeriod), [this] { LoadBannerAds(); });
}

void GoogleMobileAdsManager::CreateBannerView() {
    if (!RemoteConfigControl::instance->ad_on_off || !RemoteConfigControl::instance->show_collap_ad) return;
    DestroyBanner();
    bannerViewAd = platform::mobileAds().CreateBanner(ads::UnitId("banner"));
    // LoadBannerAds calls Load only after this method returns, so the handlers are in place before
    // an answer can come.
    bannerViewAd->loaded.Subscribe(this, [this] { bannerRetryAttempt = 0; });
    bannerViewAd->loadFailed.Subscribe(this, [this](const std::string& error) {
        console::Error("================================Banner view failed to load an ad with error : {}", error);
        ++bannerRetryAttempt;
    });
    // The SDK's record of a banner is made when it pays, not when it loads.
    bannerViewAd->paid.Subscribe(this, [](const MobileAds::Payment& payment) {
        ads::RecordAd(AdType::Banner, "in_game");
        ads::ReportPayment(payment, "collapsible_banner", "ad_type");
    });
    // AppOpenAdManager reads this flag on the next return, so coming back from the banner's page
    // does not bring an app-open ad.
    bannerViewAd->clicked.Subscribe(this, [] { *AppOpenAdManager::IsAdClick = true; });
    bannerViewAd->opened.Subscribe(this, [] { console::Log("The banner's page opened."); });
    bannerViewAd->closed.Subscribe(this, [] { console::Log("The banner's page closed."); });
}

void GoogleMobileAdsManager::DestroyBanner() {
    HideBanner();
    bannerViewAd.reset();
}

void GoogleMobileAdsManager::DestroyBannerAndCreate() {
    DestroyBanner();
    CreateBannerView();
}

void GoogleMobileAdsManager::ShowBanner() {
    if (bannerViewAd) bannerViewAd->SetShown(true);
}

void GoogleMobileAdsManager::HideBanner() {
    if (bannerViewAd) bannerViewAd->SetShown(false);
}

Routine GoogleMobileAdsManager::SetAdsInterval() {
    intervalOver = false;
    co_await RealSeconds(RemoteConfigControl::instance->ads_interval);
    intervalOver = true;
}

Routine GoogleMobileAdsManager::SetAdsIntervalCollap() {
    // This flag is down for a single frame, whereas intervalOver stays down for the remote
    // interval.
    collapIntervalOver = false;
    co_await NextFrame();
    collapIntervalOver = true;
}
