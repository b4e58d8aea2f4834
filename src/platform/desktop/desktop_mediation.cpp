/*
 * Plays an ad mediation service with three formats. Each load and each show takes a number from
 * one shared counter, and the events it leads to carry that number to the format's Answers. Ask
 * makes the loads, and AnswersTo links an overlay's events to its format. Interstitials and
 * banners load when the game asks, while the rewarded format loads itself after the start, after
 * each show and after a failure.
 */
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

// The target event is held by reference, so it must outlive the subscription. Here it is a member
// of the mediation, which is also the owner.
template <class... Args>
void Forward(AnyRef owner, Event<Args...>& from, Event<Mediation::Request, Args...>& to, Mediation::Request request) {
    from.Subscribe(owner, [&to, request](Args... args) { to.Raise(request, args...); });
}

}  // namespace

DesktopMediation::DesktopMediation() {
    ReportImpressions(_interstitial, "interstitial", 0.004);
    ReportImpressions(_rewarded, "rewarded_video", 0.012);
    ReportImpressions(_banner, "banner", 0.0003);
}

// Subscribes to the format's own event, not to one request's, so a single call in the constructor
// covers each later ad of that format.
void DesktopMediation::ReportImpressions(Answers& ad, const std::string& format, double revenue) {
    ad.shown.Subscribe(this, [this, format, revenue](Request) {
        impression.Raise({"snacknet", "default", format, revenue});
    });
}

void DesktopMediation::CheckSetUp() {
    console::Log("Ad mediation: this is the desktop's stand-in");
}

void DesktopMediation::Start(const Settings& settings) {
    journal::Record("service", "mediation_start",
                    {{"user_id", settings.userId}, {"consent", settings.consent}, {"metadata", settings.metadata}});
    // The exchange stores the new consent and gives back the old one. This comes before
    // LoadRewarded, whose ad is chosen by the stored flag.
    if (std::exchange(_personalised, settings.consent) != settings.consent) DropLoaded();
    After(this, RealSeconds(kStartDelay), [this] {
        _started = true;
        started.Raise();
        LoadRewarded();
    });
}

void DesktopMediation::DropLoaded() {
    // Requests under way hold the count from when they were made, so Ask drops their replies: one
    // made at 0 no longer matches once this is 1.
    ++_consentChanges;
    _interstitialAd.reset();
    _rewardedAd.reset();
    // The same task holds either a load or the wait before a retry, so this ends whichever is
    // pending.
    _rewardedLoad.Stop();
    if (_bannerNode) _bannerNode->Destroy();
    _bannerAnswers.reset();
}

Task DesktopMediation::Ask(const Served& ad, const Done& done) {
    return RequestAd(this, ad, _started, [this, done, changes = _consentChanges](const auto& error) {
        if (changes == _consentChanges) done(error);
    });
}

std::shared_ptr<AdEvents> DesktopMediation::AnswersTo(Answers& format, Request request) {
    auto answers = std::make_shared<AdEvents>();
    Forward(this, answers->loaded, format.loaded, request);
    Forward(this, answers->loadFailed, format.loadFailed, request);
    Forward(this, answers->opened, format.opened, request);
    Forward(this, answers->shown, format.shown, request);
    Forward(this, answers->showFailed, format.showFailed, request);
    Forward(this, answers->clicked, format.clicked, request);
    Forward(this, answers->watched, format.watched, request);
    Forward(this, answers->closed, format.closed, request);
    return answers;
}

Mediation::Request DesktopMediation::LoadInterstitial() {
    const Served ad = Serve("interstitial");
    const Request request = ++_lastRequest;
    Ask(ad, [this, ad, request](const auto& error) {
        if (error) return _interstitial.loadFailed.Raise(request, *error);
        _interstitialAd = ad;
        _interstitial.loaded.Raise(request);
    });
    return request;
}

bool DesktopMediation::interstitialReady() const {
    return _interstitialAd && consent().adsAllowed();
}

Mediation::Request DesktopMediation::ShowInterstitial() {
    const Request request = ++_lastRequest;
    // With nothing loaded, a newly made Served fills the place and the ready flag is false.
    // Consent is asked again here, so an ad loaded earlier can be unready too.
    FullScreenAd::Present(_interstitialAd.value_or(Serve("interstitial")), interstitialReady(),
                          AnswersTo(_interstitial, request));
    // A loaded ad is good for one call, whether or not it was ready.
    _interstitialAd.reset();
    return request;
}

void DesktopMediation::LoadRewarded() {
    if (_rewardedAd) return;
    // Ends a pending load or retry, so that only one chain of rewarded requests runs at a time.
    _rewardedLoad.Stop();
    const Served ad = Serve("rewarded");
    _rewardedLoad = Ask(ad, [this, ad, request = ++_lastRequest](const auto& error) {
        if (!error) {
            _rewardedAd = ad;
            return _rewarded.loaded.Raise(request);
        }
        // Set before the event is raised: a listener that calls ShowRewarded then replaces this
        // retry with its new load, where the other order would overwrite the load with the retry.
        _rewardedLoad = After(this, RealSeconds(kRewardedRetry), [this] { LoadRewarded(); });
        _rewarded.loadFailed.Raise(request, *error);
    });
}

bool DesktopMediation::rewardedReady() const {
    return _rewardedAd && consent().adsAllowed();
}

Mediation::Request DesktopMediation::ShowRewarded() {
    const Request request = ++_lastRequest;
    FullScreenAd::Present(_rewardedAd.value_or(Serve("rewarded")), rewardedReady(), AnswersTo(_rewarded, request));
    // Cleared before the next load, because LoadRewarded returns at once while an ad is held.
    _rewardedAd.reset();
    LoadRewarded();
    return request;
}

Mediation::Request DesktopMediation::LoadBanner() {
    const Served ad = Serve("banner");
    const Request request = ++_lastRequest;
    Ask(ad, [this, ad, request](const auto& error) {
        if (error) return _banner.loadFailed.Raise(request, *error);
        // The old banner goes only when the new one has come, so a failed load leaves it in place.
        if (_bannerNode) _bannerNode->Destroy();
        _bannerAnswers = AnswersTo(_banner, request);
        // The handler is kept by the very object it points to, so a shared pointer here would keep
        // that object alive for good.
        _bannerAnswers->clicked.Subscribe(this,
                                          [this, answers = std::weak_ptr(_bannerAnswers)] { OpenBannerPage(answers); });
        _bannerNode = BannerAd::Make(ad, false, _bannerAnswers).SetActive(_bannerShown);
        _banner.loaded.Raise(request);
    });
    return request;
}

void DesktopMediation::OpenBannerPage(const std::weak_ptr<AdEvents>& banner) {
    const std::shared_ptr<AdEvents> answers = banner.lock();
    answers->opened.Raise();
    // The page closes as the banner that opened it, even if another has taken its place by then.
    After(this, RealSeconds(kVisit), [answers] { answers->closed.Raise(); });
}

void DesktopMediation::SetBannerShown(bool shown) {
    // Remembered even without a banner, so that one loaded later starts out shown or hidden as
    // last asked.
    _bannerShown = shown;
    if (_bannerNode) _bannerNode->SetActive(shown);
}

}  // namespace platform::desktop
