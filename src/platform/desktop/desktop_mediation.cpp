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
    After(this, RealSeconds(kStartDelay), [this] {
        _started = true;
        started.Raise();
        LoadRewarded();
    });
}

void DesktopMediation::LoadInterstitial() {
    RequestAd(this, "interstitial", _started, [this](const auto& error) {
        if (error) return _interstitial->loadFailed.Raise(*error);
        _hasInterstitial = true;
        _interstitial->loaded.Raise();
    });
}

bool DesktopMediation::interstitialReady() const {
    return _hasInterstitial && consent().adsAllowed();
}

void DesktopMediation::ShowInterstitial() {
    FullScreenAd::Present("interstitial", interstitialReady(), _interstitial);
    _hasInterstitial = false;
}

void DesktopMediation::LoadRewarded() {
    if (_hasRewarded) return;
    _rewardedLoad.Stop();
    _rewardedLoad = RequestAd(this, "rewarded", _started, [this](const auto& error) {
        _hasRewarded = !error;
        if (!error) return _rewarded->loaded.Raise();
        _rewardedLoad = After(this, RealSeconds(kRewardedRetry), [this] { LoadRewarded(); });
        _rewarded->loadFailed.Raise(*error);
    });
}

bool DesktopMediation::rewardedReady() const {
    return _hasRewarded && consent().adsAllowed();
}

void DesktopMediation::ShowRewarded() {
    FullScreenAd::Present("rewarded", rewardedReady(), _rewarded);
    _hasRewarded = false;
    LoadRewarded();
}

void DesktopMediation::LoadBanner() {
    RequestAd(this, "banner", _started, [this](const auto& error) {
        if (error) return _banner->loadFailed.Raise(*error);
        if (_bannerNode) _bannerNode->Destroy();
        _bannerNode = BannerAd::Make(false, _banner).SetActive(_bannerShown);
        _banner->loaded.Raise();
    });
}

void DesktopMediation::SetBannerShown(bool shown) {
    _bannerShown = shown;
    if (_bannerNode) _bannerNode->SetActive(shown);
}

}  // namespace platform::desktop
