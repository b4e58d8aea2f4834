// Interstitial and rewarded ads, and the spare banner, through the mediation service.
//
//     IronsourceAdsManager::instance->ShowRewardAd([this] { Unlock(); }, "unlock_item");
//
// An action whose scene has gone by the time it is due is dropped.
#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/task/task.h"
#include "platform/mediation.h"

class IronsourceAdsManager : public engine::Component {
public:
    static inline engine::Ref<IronsourceAdsManager> instance;

    /// Rewards are given at once, without an ad.
    bool isDebug = false;

    /// `actionDone` runs exactly once: when the ad closes or fails, or at once if none is shown.
    void ShowInterstitialAd(engine::Action actionDone, const std::string& position);
    /// `callback` runs a moment after an ad has closed, and never if none was shown. Until then, another request is
    /// taken for the second half of a double tap, and ignored; but if the network never says how the ad ended, the
    /// request lapses a few seconds after the game is back in front, and the next one is heard. What the network says
    /// later of a request that has ended or lapsed reaches no other. `notShown` runs instead
    /// of `callback` when this request will pay nothing: no ad, one that fails to show or lapses, or one asked for
    /// while another's reward is pending.
    void ShowRewardAd(engine::Action callback, const std::string& position, engine::Action notShown = {});
    /// Allows interstitials from now on.
    void SetDone();
    static bool IsDone();

    /// Starts the service, or starts it again, once ads are allowed. It tells the service the player's answer, and
    /// does so again whenever that changes.
    void InitializeAds();
    void TryInitAgain() { InitializeAds(); }
    static bool CheckInternet();

    void ShowIronBanner() { SetBannerShown(true); }
    void HideIronBanner() { SetBannerShown(false); }

    void RemoveInterListener();
    void RemoveRewardListener();
    void RemoveBannerListener();

    void Created() override;
    void AppPaused(bool paused) override;

private:
    using Request = platform::Mediation::Request;

    void AnswerChanged();
    void SdkInitializationCompletedEvent();
    void ShowMessage(const std::string& text);
    void BeginFullScreen();
    void EndFullScreen();

    void OnInitInterstitialAd();
    void LoadInterstitial();
    void LoadInterstitialAfter(double seconds);
    void EndInterstitial();

    void OnInitRewardAd();
    void RewardedClosed();
    /// Forgets the pending request, which will pay nothing, and tells the screen that asked.
    void DropRewardRequest();
    engine::Routine Reward();

    void OnInitBanner();
    void LoadBanner();
    void SetBannerShown(bool shown);

    engine::Action interAdCallback;
    int interstitialRetryAttempt = 0;
    std::string interPlacement;
    engine::Action rewardAdCallback;
    engine::Action rewardNotShown;
    std::string rewardPlacement;
    /// When the last full-screen ad ended, in real time.
    double interIntevalLast = 0;
    bool canShowToast = true;
    int bannerRetryAttempt = 0;

    /// The requests whose answers are heard, or 0. Any other's have lapsed.
    Request _interstitialLoad = 0, _interstitialShow = 0, _rewardShow = 0, _bannerLoad = 0;
    /// The load that brought the banner on show, whose clicks are heard.
    Request _bannerOnScreen = 0;
    /// The player's answer, as the service was last started with it.
    bool _personalised = false;
    bool _bannerAsked = false;
    bool _hearsService = false;
    bool _hearsAds = false;
    bool _bannerWanted = false;
    engine::Task _nextLoad;
    engine::Task _flagReset;
    engine::Task _rewardLapse;
    engine::Task _bannerRetry;
};
