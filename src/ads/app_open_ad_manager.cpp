/*
 * Keeps one app-open ad loaded and shows it when the player returns to the game. A return starts a
 * short wait, after which flags shared with the other ad managers decide whether the ad may show.
 * The ad's events are queued through the main thread dispatcher and carry the number of their
 * show, so late ones come to nothing. When a show ends, the ad is dropped, any action still
 * waiting runs, and the next load begins.
 */
#include "ads/app_open_ad_manager.h"

#include <utility>

#include "ads/ad_reports.h"
#include "ads/main_thread_dispatcher.h"
#include "ads/remote_config_control.h"
#include "ads/support.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "platform/consent.h"

using namespace engine;
using platform::MobileAds;

namespace {

constexpr auto kDonePreference = "done_aoa";
constexpr int kAttempts = 3;
constexpr double kCheckDelay = 0.5;

}  // namespace

void AppOpenAdManager::Created() {
    ads::Claim(instance, *this);
}

void AppOpenAdManager::LoadAd() {
    if (!RemoteConfigControl::instance->ad_on_off || ad || !platform::consent().adsAllowed()) return;
    platform::mobileAds().LoadAppOpen(ads::UnitId("app_open"), ads::AdRequest(),
                                      _loads.Next(this, &AppOpenAdManager::Loaded));
}

void AppOpenAdManager::Renew() {
    // An ad on screen is left alone, since its end asks for a new one anyway.
    if (isShowingAd || !_loads.Outdated(ad != nullptr)) return;
    _loads.Drop();
    // LoadAd returns early while an ad is held, so the old one has to go first.
    ad.reset();
    tierIndex = 1;
    LoadAd();
}

void AppOpenAdManager::Loaded(std::shared_ptr<MobileAds::FullScreen> loaded, const std::string& error) {
    if (!loaded) {
        console::Log("======Failed to load the ad. (reason: {})", error);
        // Failures raise the count to 2 and then 3, each asking again at once. The third makes it
        // 4, which gives up and leaves 1 for the next request.
        if (++tierIndex <= kAttempts) return LoadAd();
    } else if (!isShowingAd) {
        ad = std::move(loaded);
    }
    tierIndex = 1;
}

void AppOpenAdManager::AppPaused(bool paused) {
    console::Log("App-open ad: paused {}", paused);
    // The return from this very ad must not bring the next.
    if (!paused && !isShowingAd) CheckResume();
}

Routine AppOpenAdManager::CheckResume() {
    // Shorter than the second for which ResumeFromAds outlives a full-screen mediation ad, so a
    // return from one still finds the flag up.
    co_await RealSeconds(kCheckDelay);
    console::Log("============================ CHECK SHOW {} {} {} {}", *ConfigResumeApp, !*ResumeFromAds, !isStart,
                 !*IsAdClick);
    // A click spares one return only, because its flag is cleared after this test whatever the
    // outcome.
    if (*ConfigResumeApp && !*ResumeFromAds && !isStart && !*IsAdClick) ShowAdIfAvailable({}, false);
    *IsAdClick = false;
}

void AppOpenAdManager::ShowAdIfAvailable(Action actionDone, bool isPaused) {
    const RemoteConfigControl& config = *RemoteConfigControl::instance;
    if (!config.ad_on_off || !(config.show_open_ads || isPaused) || !ad || isShowingAd) return Run(actionDone);
    // The number must move on before Listen, which copies it into the handlers.
    ++_show;
    Listen();
    actionFullAds = WhileAlive(scene::Root(), std::move(actionDone));
    isShowingAd = true;
    ad->Show();
}

void AppOpenAdManager::Listen() {
    // An answer that comes once its show has ended is dropped.
    const auto post = [this, show = _show](Action handler) {
        // The number is compared when the queued handler runs, so an event queued before Ended but
        // run after it is dropped too.
        MainThreadDispatcher::Enqueue(WhileAlive(this, [this, show, handler = std::move(handler)] {
            if (show == _show) handler();
        }));
    };
    ad->closed.Subscribe(this, [post, this] { post([this] { Ended(); }); });
    ad->showFailed.Subscribe(this, [post, this](const std::string&) { post([this] { Ended(); }); });
    ad->opened.Subscribe(this, [post] {
        post([] {
            ads::RecordAd(AdType::AppOpen, "pause_game");
            console::Log("Displayed app open ad");
        });
    });
    ad->shown.Subscribe(this, [post] { post([] { console::Log("Recorded ad impression"); }); });
    ad->paid.Subscribe(this, [post, this](const MobileAds::Payment& payment) {
        post([this, payment] {
            // Emptied as it is run, so the Ended that follows finds nothing left to run.
            Run(std::exchange(actionFullAds, {}));
            console::Log("The app-open ad paid {} {} millionths", payment.currency, payment.micros);
            ads::ReportPayment(payment, "app_open", "ad_type");
        });
    });
}

void AppOpenAdManager::Ended() {
    // Moving on first drops a second end event of the same show: show 1 ends as 2, and the next
    // show is 3.
    ++_show;
    ad.reset();
    isShowingAd = false;
    Run(std::exchange(actionFullAds, {}));
    LoadAd();
}

bool AppOpenAdManager::IsDoneAOA() {
    // Only the key's presence counts, so the 0 that SetDoneAOA stores still means done.
    return Preferences::Has(kDonePreference);
}

void AppOpenAdManager::SetDoneAOA() {
    Preferences::SetInt(kDonePreference, 0);
}
