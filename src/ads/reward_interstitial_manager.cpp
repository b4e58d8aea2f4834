/*
 * Loads a rewarded interstitial ahead of time and shows it on demand, giving the reward only on
 * closing. LoadAd replaces what is held, Loaded attaches the listeners and keeps the ad, and
 * ShowAd adds the one that notes the reward. The watched event stores the action in
 * _actionShowAds; the closed event takes it out and runs it, so an ad closed early finds nothing
 * there. ResumeFromAds is raised when the ad opens and lowered when it closes or fails to show.
 */
#include "ads/reward_interstitial_manager.h"

#include <utility>

#include "ads/ad_reports.h"
#include "ads/app_open_ad_manager.h"
#include "ads/support.h"
#include "engine/base/console.h"
#include "engine/scene/scene.h"
#include "platform/analytics.h"

using namespace engine;
using platform::analytics;
using platform::MobileAds;

void RewardInterstitialManager::LoadAd() {
    DestroyAd();
    console::Log("Loading rewarded interstitial ad.");
    // An earlier load still under way needs no cancelling: Next gives this one a higher number,
    // and the old answer is then ignored.
    platform::mobileAds().LoadRewardedInterstitial(ads::UnitId("rewarded_interstitial"), ads::AdRequest(),
                                                   _loads.Next(this, &RewardInterstitialManager::Loaded));
}

void RewardInterstitialManager::Renew() {
    if (_loads.Outdated(_rewardedInterstitialAd != nullptr)) LoadAd();
}

void RewardInterstitialManager::Loaded(std::shared_ptr<MobileAds::FullScreen> ad, const std::string& error) {
    if (!error.empty()) {
        console::Log("Rewarded interstitial ad failed to load an ad with error : {}", error);
    } else if (!ad) {
        console::Log("Unexpected error: Rewarded interstitial load event fired with null ad and null error.");
    } else {
        console::Log("A rewarded interstitial has loaded.");
        // Before the move, which leaves ad null.
        Listen(*ad);
        _rewardedInterstitialAd = std::move(ad);
    }
}

void RewardInterstitialManager::Listen(MobileAds::FullScreen& ad) {
    ad.paid.Subscribe(this, [](const MobileAds::Payment& payment) {
        ads::ReportPayment(payment, "rewarded_interstitial", "ad_format");
    });
    ad.clicked.Subscribe(this, [] { analytics().LogEvent("ads_reward_click"); });
    ad.opened.Subscribe(this, [] {
        analytics().LogEvent("ads_reward_show_success");
        *AppOpenAdManager::ResumeFromAds = true;
    });
    ad.closed.Subscribe(this, [this] {
        if (_actionShowAds) analytics().LogEvent("ads_reward_complete");
        // Emptied before the action runs, so that one watched ad cannot give its reward twice.
        Run(std::exchange(_actionShowAds, {}));
        *AppOpenAdManager::ResumeFromAds = false;
    });
    ad.showFailed.Subscribe(this, [this](const std::string& error) {
        analytics().LogEvent("ads_reward_show_fail");
        *AppOpenAdManager::ResumeFromAds = false;
        // A reward left here would be given when a later ad closes.
        _actionShowAds = {};
        console::Log("The rewarded interstitial for {} failed to show: {}", _adPositions, error);
    });
}

void RewardInterstitialManager::ShowAd(Action action, const std::string& adPosition) {
    _adPositions = adPosition;
    if (!_rewardedInterstitialAd || !_rewardedInterstitialAd->canShow()) {
        // The action is dropped here, not kept for when an ad arrives.
        return console::Log("Rewarded interstitial ad is not ready yet.");
    }
    _rewardedInterstitialAd->watched.Subscribe(this, [this, reward = WhileAlive(scene::Root(), std::move(action))] {
        _actionShowAds = reward;
        analytics().LogEvent("ads_reward_load");
    });
    _rewardedInterstitialAd->Show();
}

void RewardInterstitialManager::DestroyAd() {
    if (_rewardedInterstitialAd) console::Log("Letting go of the rewarded interstitial.");
    RemoveEventHandlers();  // so that a late answer of this one cannot reach the next
    _rewardedInterstitialAd.reset();
}

void RewardInterstitialManager::RemoveEventHandlers() {
    if (!_rewardedInterstitialAd) return;
    _rewardedInterstitialAd->Unsubscribe(this);
    _rewardedInterstitialAd->paid.Unsubscribe(this);
}
