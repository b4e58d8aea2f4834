/*
 * Runs interstitials, rewarded videos and a spare banner through the mediation service.
 * InitializeAds starts the service, and once it reports that it has started, the handlers are
 * attached and the first loads go out. Loads and shows asked for here return a request number, and
 * a handler wrapped in AnswerTo runs only while its number is current, so setting a show's number
 * to 0 ends it. Full-screen ads raise AppOpenAdManager's ResumeFromAds flag, which keeps the
 * return from them free of an app-open ad. Their ends also restart the interval between
 * interstitials.
 */
#include "ads/ironsource_ads_manager.h"

#include <algorithm>
#include <utility>

#include "ads/ad_reports.h"
#include "ads/app_open_ad_manager.h"
#include "ads/remote_config_control.h"
#include "ads/support.h"
#include "engine/base/console.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "engine/task/after.h"
#include "platform/analytics.h"
#include "platform/attribution.h"
#include "platform/consent.h"
#include "platform/network.h"
#include "platform/services.h"
#include "platform/toasts.h"
#include "sdk/data/device_info_repo.h"

using namespace engine;
using platform::analytics;
using platform::attribution;
using platform::mediation;

namespace {

constexpr auto kDonePreference = "done_ads";
constexpr auto kNoAds = "No ads avaiable";
constexpr double kRewardDelay = 0.2;
constexpr double kReloadDelay = 0.5;
constexpr double kToastPause = 2.5;
constexpr double kBannerDelay = 5;
/// How long a rewarded request waits, in time that the game is in front, for the network to say how its ad ended.
/// While an ad covers the game this clock stands still, so the wait cannot run out under an ad that is being watched.
constexpr double kRewardLapse = 5;
/// Long enough to outlast the app-open ad's check, which the return from an ad sets off.
constexpr double kFlagDelay = 1;

const RemoteConfigControl& config() {
    return *RemoteConfigControl::instance;
}

// Single precision costs little here: at 100,000 seconds, neighbouring values are still less than
// a hundredth of a second apart.
double Now() {
    return static_cast<float>(Time::real());
}

// Seconds to wait, doubling with each failure: the first gives 2, the second 4, the third 8. From
// the sixth on it stays at 64.
double BackOff(int failures) {
    return 1 << std::min(6, failures);
}

/// A handler that hears only the answers to `current`, as it is when they come: those of a request that has lapsed
/// or been superseded come to nothing.
template <class Handler>
auto AnswerTo(const platform::Mediation::Request& current, Handler handler) {
    // The number is held by reference because the handlers are attached once, while requests keep
    // changing; a copy would stay at its first value. It must therefore be a field that lives as
    // long as the subscription.
    return [&current, handler](platform::Mediation::Request request, const auto&... details) {
        if (request == current) handler(details...);
    };
}

}  // namespace

void IronsourceAdsManager::Created() {
    if (!ads::Claim(instance, *this)) return;
    node().KeepAcrossScenes();
    // Counting from creation holds back the first interstitial for a full interval too.
    interIntevalLast = Now();
    mediation().WatchQuality(platform::ServiceText("mediation_app_key"));
}

void IronsourceAdsManager::AppPaused(bool paused) {
    console::Log("Ad mediation paused: {}", paused);
    mediation().SetPaused(paused);
}

void IronsourceAdsManager::InitializeAds() {
    if (!platform::consent().adsAllowed()) return;
    mediation().CheckSetUp();
    _personalised = platform::consent().adsPersonalised();
    mediation().Start({.appKey = platform::ServiceText("mediation_app_key"),
                       .userId = VDeviceInfoRepo::DeviceId(),
                       .consent = _personalised,
                       .metadata = {{"do_not_sell", "false"}, {"is_child_directed", "false"}}});
    // Start may be repeated, after a new answer or when no rewarded video is ready, but a second
    // set of subscriptions would run each handler twice.
    if (std::exchange(_hearsService, true)) return;
    mediation().started.Subscribe(this, &IronsourceAdsManager::SdkInitializationCompletedEvent);
    mediation().impression.Subscribe(this, ads::OnImpressionDataReadyEvent);
    // The service must hear of a changed answer, which comes from the settings.
    platform::consent().answered.Subscribe(this, &IronsourceAdsManager::AnswerChanged);
}

void IronsourceAdsManager::AnswerChanged() {
    // Compared first, because InitializeAds overwrites the stored answer with the new one.
    const bool changed = _personalised != platform::consent().adsPersonalised();
    InitializeAds();
    // Started under the new answer, the service has let go of the banner that it loaded under the old one. The
    // interstitial is asked for again once it has started, and the rewarded video it loads by itself.
    if (changed && _bannerAsked) LoadBanner();
}

void IronsourceAdsManager::SdkInitializationCompletedEvent() {
    if (!config().ad_on_off) return;
    // After a restart the ad handlers are still attached, so only the interstitial has to be asked
    // for again.
    if (std::exchange(_hearsAds, true)) return LoadInterstitial();
    OnInitInterstitialAd();
    OnInitRewardAd();
    OnInitBanner();
}

bool IronsourceAdsManager::CheckInternet() {
    return platform::network().reachable();
}

void IronsourceAdsManager::ShowMessage(const std::string& text) {
    // One message uses up the permission, and the timer gives it back 2.5 seconds later, so quick
    // repeated taps show a single toast.
    if (!std::exchange(canShowToast, false)) return;
    platform::toasts().Show(text);
    After(this, Seconds(kToastPause), [this] { canShowToast = true; });
}

void IronsourceAdsManager::BeginFullScreen() {
    _flagReset.Stop();  // The last ad's must not clear this one's flag.
    *AppOpenAdManager::ResumeFromAds = true;
}

void IronsourceAdsManager::EndFullScreen() {
    // The delay counts from the latest end, not from an earlier one.
    _flagReset.Stop();
    _flagReset = After(this, RealSeconds(kFlagDelay), [] { *AppOpenAdManager::ResumeFromAds = false; });
}

// Interstitials.

void IronsourceAdsManager::SetDone() {
    Preferences::SetInt(kDonePreference, 0);
}

bool IronsourceAdsManager::IsDone() {
    // The stored value is 0, so it is the key's presence that means done.
    return Preferences::Has(kDonePreference);
}

void IronsourceAdsManager::ShowInterstitialAd(Action actionDone, const std::string& position) {
    // The interval counts from the end of the last full-screen ad, rewarded ones included. With an
    // interval of 30, an ad that ended 20 seconds ago blocks this one, and the action runs at
    // once.
    if (!config().ad_on_off || Now() - interIntevalLast < config().ads_interval || !IsDone()) return Run(actionDone);
    // Sent before it is known whether an ad is ready, so it counts chances to show one;
    // af_inters_displayed marks an ad that really opened.
    attribution().SendEvent("af_inters_show");
    // A pending action marks an interstitial that has not ended. The newcomer's action runs now,
    // and the pending one is left alone.
    if (interAdCallback || !mediation().interstitialReady()) return Run(actionDone);
    BeginFullScreen();
    interAdCallback = WhileAlive(scene::Root(), std::move(actionDone));
    interPlacement = position;
    _interstitialShow = mediation().ShowInterstitial();
}

void IronsourceAdsManager::OnInitInterstitialAd() {
    platform::Mediation::Answers& ad = mediation().interstitial();
    // Load events are matched with the load's number and show events with the show's, so loading
    // the next ad cannot disturb the one on screen.
    ad.loaded.Subscribe(this, AnswerTo(_interstitialLoad, [this] {
                            analytics().LogEvent("ad_inter_load_success");
                            interstitialRetryAttempt = 0;
                        }));
    ad.loadFailed.Subscribe(this, AnswerTo(_interstitialLoad, [this](const std::string&) {
                                analytics().LogEvent("ad_inter_load_fail");
                                LoadInterstitialAfter(BackOff(++interstitialRetryAttempt));
                            }));
    ad.opened.Subscribe(this, AnswerTo(_interstitialShow, [this] {
                            attribution().SendEvent("af_inters_displayed");
                            // Already done when the show was asked for; repeating it cancels any
                            // timer set since then that would lower the flag.
                            BeginFullScreen();
                            analytics().LogEvent("ad_inter_show");
                        }));
    ad.shown.Subscribe(this,
                       AnswerTo(_interstitialShow, [this] { ads::RecordAd(AdType::Interstitial, interPlacement); }));
    ad.clicked.Subscribe(this, AnswerTo(_interstitialShow, [] { analytics().LogEvent("ad_inter_click"); }));
    ad.closed.Subscribe(this, AnswerTo(_interstitialShow, [this] {
                            EndInterstitial();
                            interPlacement.clear();
                            console::Log("====================CAPPING {}", interIntevalLast);
                        }));
    ad.showFailed.Subscribe(this, AnswerTo(_interstitialShow, [this](const std::string&) { EndInterstitial(); }));
    // Comes last, so that the handlers are there to hear the answer.
    LoadInterstitial();
}

void IronsourceAdsManager::LoadInterstitial() {
    // The new number replaces the old, so a late answer to an earlier load is ignored.
    if (platform::consent().adsAllowed()) _interstitialLoad = mediation().LoadInterstitial();
}

void IronsourceAdsManager::LoadInterstitialAfter(double seconds) {
    _nextLoad.Stop();  // However often the service is started, there is one chain of retries.
    _nextLoad = After(this, Seconds(seconds), [this] { LoadInterstitial(); });
}

void IronsourceAdsManager::EndInterstitial() {
    // Cleared first, so a second end event for this show is dropped and cannot schedule another
    // load.
    _interstitialShow = 0;
    interIntevalLast = Now();
    EndFullScreen();
    LoadInterstitialAfter(kReloadDelay);
    // Last, because the action may ask for another ad.
    Run(std::exchange(interAdCallback, {}));
}

void IronsourceAdsManager::RemoveInterListener() {
    mediation().interstitial().Unsubscribe(this);
}

// Rewarded videos.

void IronsourceAdsManager::ShowRewardAd(Action callback, const std::string& position, Action notShown) {
    if (isDebug) return Run(callback);
    if (!config().ad_on_off) {
        ShowMessage(kNoAds);
        return Run(notShown);
    }
    // The pending action serves as the lock. It stays set until Reward runs it, a moment after the
    // ad closes, so a second tap in that gap is refused as well.
    if (rewardAdCallback) return Run(notShown);
    if (!mediation().rewardedReady()) {
        ShowMessage(kNoAds);
        // The request doubles as a retry: if ads are allowed, the service is started again, and it
        // loads its videos by itself.
        InitializeAds();
        return Run(notShown);
    }
    attribution().SendEvent("af_rewarded_show");
    BeginFullScreen();
    // Both actions are held until the outcome picks one. RewardedClosed throws away notShown and
    // leaves the callback to Reward, while DropRewardRequest does the opposite, so they never both
    // run for one request.
    rewardAdCallback = WhileAlive(scene::Root(), std::move(callback));
    rewardNotShown = WhileAlive(scene::Root(), std::move(notShown));
    rewardPlacement = position;
    _rewardLapse.Stop();
    _rewardLapse = After(this, RealSeconds(kRewardLapse), [this] {
        console::Log("The rewarded video never said how it ended");
        DropRewardRequest();
    });
    _rewardShow = mediation().ShowRewarded();
}

void IronsourceAdsManager::DropRewardRequest() {
    // With the number at 0, a closed event that arrives late can no longer pay out.
    _rewardShow = 0;
    _rewardLapse.Stop();
    rewardAdCallback = {};
    rewardPlacement.clear();
    EndFullScreen();
    // Runs last, when no request is pending any more, so the action may ask for another video
    // straight away.
    Run(std::exchange(rewardNotShown, {}));
}

void IronsourceAdsManager::OnInitRewardAd() {
    platform::Mediation::Answers& ad = mediation().rewarded();
    // The service's own loads, which nothing waits for.
    ad.loaded.Subscribe(this, [](platform::Mediation::Request) { analytics().LogEvent("ads_reward_load"); });
    ad.opened.Subscribe(this, AnswerTo(_rewardShow, [] {
                            attribution().SendEvent("af_rewarded_displayed");
                            analytics().LogEvent("ads_reward_show_success");
                        }));
    ad.clicked.Subscribe(this, AnswerTo(_rewardShow, [] { analytics().LogEvent("ads_reward_click"); }));
    ad.closed.Subscribe(this, AnswerTo(_rewardShow, [this] { RewardedClosed(); }));
    ad.showFailed.Subscribe(this, AnswerTo(_rewardShow, [this](const std::string&) {
                                analytics().LogEvent("ads_reward_show_fail");
                                DropRewardRequest();
                            }));
}

void IronsourceAdsManager::RewardedClosed() {
    console::Log("Rewarded video closed");
    analytics().LogEvent("ads_reward_complete");
    _rewardShow = 0;
    _rewardLapse.Stop();
    // From here the reward is due, so the other action goes before the short wait begins.
    rewardNotShown = {};
    if (rewardAdCallback) Reward();
    interIntevalLast = Now();
    EndFullScreen();
    ads::RecordAd(AdType::Reward, std::exchange(rewardPlacement, {}));
}

Routine IronsourceAdsManager::Reward() {
    co_await RealSeconds(kRewardDelay);
    // Set again at the payout, so an interstitial that the reward's action asks for at once is
    // held back whenever the interval is above 0.
    interIntevalLast = Now();
    Run(std::exchange(rewardAdCallback, {}));
}

void IronsourceAdsManager::RemoveRewardListener() {
    mediation().rewarded().Unsubscribe(this);
}

// The banner that stands in for the collapsible one.

void IronsourceAdsManager::OnInitBanner() {
    // With collapsible banners on, this banner is not loaded from here. _bannerAsked then stays
    // false, so a changed answer does not load it either.
    if (config().show_collap_ad || !config().ad_on_off) return;
    platform::Mediation::Answers& ad = mediation().banner();
    ad.loaded.Subscribe(this, AnswerTo(_bannerLoad, [this] {
                            bannerRetryAttempt = 0;
                            // A newer load may replace _bannerLoad while this banner is still up,
                            // so the number its clicks are matched with is kept apart.
                            _bannerOnScreen = _bannerLoad;
                        }));
    ad.loadFailed.Subscribe(this, AnswerTo(_bannerLoad, [this](const std::string&) {
                                _bannerRetry =
                                    After(this, Seconds(BackOff(++bannerRetryAttempt)), [this] { LoadBanner(); });
                            }));
    // The flag stays up from the click until the banner's closed event, without the timer that
    // full-screen ads use.
    ad.clicked.Subscribe(this, AnswerTo(_bannerOnScreen, [] { *AppOpenAdManager::ResumeFromAds = true; }));
    ad.closed.Subscribe(this, AnswerTo(_bannerOnScreen, [] { *AppOpenAdManager::ResumeFromAds = false; }));
    After(this, Seconds(kBannerDelay), [this] { LoadBanner(); });
}

void IronsourceAdsManager::LoadBanner() {
    if (!platform::consent().adsAllowed()) return;
    console::Log("Loading the mediation banner.");
    // A load can come from the first delay, a retry or a changed answer. Stopping the waiting
    // retry keeps it from replacing the load made here.
    _bannerRetry.Stop();
    _bannerAsked = true;
    _bannerLoad = mediation().LoadBanner();
    // It is asked for only once, and a quick loading screen has done so by now.
    if (!_bannerWanted) HideIronBanner();
}

void IronsourceAdsManager::SetBannerShown(bool shown) {
    if (!config().ad_on_off) return;
    // The wish is remembered as well as passed on, because it may come before any banner is
    // loaded; LoadBanner then hides an unwanted one.
    _bannerWanted = shown;
    mediation().SetBannerShown(shown);
}

void IronsourceAdsManager::RemoveBannerListener() {
    // A later restart of the service does not attach these handlers again, because _hearsAds stays
    // set.
    mediation().banner().Unsubscribe(this);
}
