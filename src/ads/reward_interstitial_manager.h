#pragma once

#include "ads/support.h"
#include "platform/mobile_ads.h"

/// Holds one rewarded interstitial, ready for a placement that wants it.
class RewardInterstitialManager : public engine::Component {
public:
    void LoadAd();
    /// Loads again if what is held, or loading, was asked for under another answer than the player's of now.
    void Renew();
    /// `action` runs when the ad closes, if it was watched to its end.
    void ShowAd(engine::Action action, const std::string& adPosition);
    void DestroyAd();
    void RemoveEventHandlers();

private:
    void Loaded(std::shared_ptr<platform::MobileAds::FullScreen> ad, const std::string& error);
    void Listen(platform::MobileAds::FullScreen& ad);

    engine::Action _actionShowAds;
    std::string _adPositions;
    std::shared_ptr<platform::MobileAds::FullScreen> _rewardedInterstitialAd;
    ads::Loads _loads;
};
