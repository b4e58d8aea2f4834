#pragma once

#include "engine/task/task.h"
#include "platform/mobile_ads.h"

class AppOpenAdManager;
class RewardInterstitialManager;

/// Starts the mobile ads service, and keeps a fresh collapsible banner in the bottom strip.
class GoogleMobileAdsManager : public engine::Component {
public:
    static inline engine::Ref<GoogleMobileAdsManager> instance;

    // Set by the scene.
    engine::Ref<RewardInterstitialManager> _rewardInterstitialManager;
    engine::Ref<AppOpenAdManager> _appOpenAdManager;

    /// Cleared for a while by `SetAdsInterval` and `SetAdsIntervalCollap`.
    bool intervalOver = true;
    bool collapIntervalOver = true;

    void InitialAds();

    /// The next banner goes by it.
    void SetInGameState(bool isInGame);
    /// Replaces the banner, and from then on does so by itself.
    void LoadBannerAds();
    void ShowBanner();
    void HideBanner();
    void DestroyBannerAndCreate();

    engine::Routine SetAdsInterval();
    engine::Routine SetAdsIntervalCollap();

    void Created() override;

private:
    /// What was loaded under the player's old answer goes, and is loaded again under the new one.
    void Renew();
    void StartReloadBanner(int time);
    void CreateBannerView();
    void DestroyBanner();

    bool _isIngame = false;
    std::shared_ptr<platform::MobileAds::Banner> bannerViewAd;
    /// The answer that the banner was asked for under.
    bool _bannerPersonalised = false;
    int bannerRetryAttempt = 0;
    engine::Task _reload;
};
