#include "platform/desktop/desktop_mediation.h"

#include <nlohmann/json.hpp>

#include "engine/base/console.h"
#include "engine/base/journal.h"
#include "engine/task/after.h"
#include "platform/consent.h"
#include "platform/desktop/ad_requests.h"
#include "platform/desktop/overlays.h"

namespace platform::desktop {
namespace {

using namespace engine;

constexpr double kStartDelay = 0.1;
constexpr double kRewardedRetry = 10;
/// How long the page behind a banner counts as open.
constexpr double kVisit = 1;

}  // namespace

DesktopMediation::DesktopMediation() {
    ReportImpressions(*_interstitial, "interstitial", 0.004);
    ReportImpressions(*_rewarded, "rewarded_video", 0.012);
    ReportImpressions(*_banner, "banner", 0.0003);
    _banner->clicked.Subscribe(this, [this] {
        _banner->opened.Raise();
        After(this, RealSeconds(kVisit), [this] { _banner->closed.Raise(); });
    });
}

void DesktopMediation::ReportImpressions(AdEvents& ad, const std::string& format, double revenue) {
    ad.shown.Subscribe(this, [this, format, revenue] { impression.Raise({"snacknet", "default", format, revenue}); });
}

void DesktopMediation::CheckSetUp() {
    console::Log("Ad mediation: this is the desktop's stand-in");
}

void DesktopMediation::Start(const Settings& settings) {
    journal::Record("service", "mediation_start",
                    {{"user_id", settings.userId}, {"consent", settings.consent}, {"metadata", settings.metadata}});
    _personalised = settings.consent;
    After(this, RealSeconds(kStartDelay), [this] {
        _started = true;
        started.Raise();
        LoadRewarded();
    });
}

void DesktopMediation::LoadInterstitial() {
    const Served ad = Serve("interstitial");
    RequestAd(this, ad, _started, [this, ad](const auto& error) {
        if (error) return _interstitial->loadFailed.Raise(*error);
        _interstitialAd = ad;
        _interstitial->loaded.Raise();
    });
}

bool DesktopMediation::interstitialReady() const {
    return _interstitialAd && consent().adsAllowed();
}

void DesktopMediation::ShowInterstitial() {
    FullScreenAd::Present(_interstitialAd.value_or(Serve("interstitial")), interstitialReady(), _interstitial);
    _interstitialAd.reset();
}

void DesktopMediation::LoadRewarded() {
    if (_rewardedAd) return;
    _rewardedLoad.Stop();
    const Served ad = Serve("rewarded");
    _rewardedLoad = RequestAd(this, ad, _started, [this, ad](const auto& error) {
        if (!error) {
            _rewardedAd = ad;
            return _rewarded->loaded.Raise();
        }
        _rewardedLoad = After(this, RealSeconds(kRewardedRetry), [this] { LoadRewarded(); });
        _rewarded->loadFailed.Raise(*error);
    });
}

bool DesktopMediation::rewardedReady() const {
    return _rewardedAd && consent().adsAllowed();
}

void DesktopMediation::ShowRewarded() {
    FullScreenAd::Present(_rewardedAd.value_or(Serve("rewarded")), rewardedReady(), _rewarded);
    _rewardedAd.reset();
    LoadRewarded();
}

void DesktopMediation::LoadBanner() {
    const Served ad = Serve("banner");
    RequestAd(this, ad, _started, [this, ad](const auto& error) {
        if (error) return _banner->loadFailed.Raise(*error);
        if (_bannerNode) _bannerNode->Destroy();
        _bannerNode = BannerAd::Make(ad, false, _banner).SetActive(_bannerShown);
        _banner->loaded.Raise();
    });
}

void DesktopMediation::SetBannerShown(bool shown) {
    _bannerShown = shown;
    if (_bannerNode) _bannerNode->SetActive(shown);
}

}  // namespace platform::desktop
