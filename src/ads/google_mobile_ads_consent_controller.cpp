/*
 * Finds out whether ads are allowed, gathering consent first if they are not, and then starts both
 * ad managers. When consent is needed, its state is updated and a form is shown if one is
 * required. An error schedules the whole request again, yet ads still start at once if the consent
 * state allows them.
 */
#include "ads/google_mobile_ads_consent_controller.h"

#include "ads/google_mobile_ads_manager.h"
#include "ads/ironsource_ads_manager.h"
#include "ads/support.h"
#include "engine/base/console.h"
#include "engine/base/time.h"
#include "engine/task/after.h"

using namespace engine;

namespace {

constexpr double kRetryDelay = 5;
constexpr double kStartDelay = 0.15;

}  // namespace

void GoogleMobileAdsConsentController::ShowPrivacyOptionsForm(platform::Consent::Done onComplete) {
    platform::consent().ShowPrivacyOptionsForm(std::move(onComplete));
}

void GoogleMobileAdsConsentController::StartRequest() {
    platform::mobileAds().options = {.pauseInBackground = true, .eventsOnMainThread = true};
    if (CanRequestAds()) {
        InitializeGoogleMobileAds();
    } else {
        InitializeGoogleMobileAdsConsent();
    }
}

void GoogleMobileAdsConsentController::InitializeGoogleMobileAdsConsent() {
    GatherConsent(ads::Reply(this, &GoogleMobileAdsConsentController::ConsentGathered));
}

void GoogleMobileAdsConsentController::GatherConsent(const platform::Consent::Done& onComplete) {
    platform::consent().Update([onComplete](const std::optional<std::string>& error) {
        // The game is stopped only if the update succeeded and ads are still not allowed;
        // otherwise the answer goes straight back.
        if (error || CanRequestAds()) return onComplete(error);
        Time::SetScale(0);
        platform::consent().ShowFormIfRequired(onComplete);
    });
}

void GoogleMobileAdsConsentController::ConsentGathered(const std::optional<std::string>& error) {
    // Undoes the stop made before the form. It comes first so that an error cannot leave the game
    // standing still, and it does nothing harmful when no form was shown.
    Time::SetScale(1);
    if (error) {
        console::Error("Failed to gather consent with error: {}", *error);
        SetStartRepeat();
    } else {
        console::Log("Consent: ads are {}, {}", CanRequestAds() ? "allowed" : "not allowed",
                     platform::consent().adsPersonalised() ? "personalised" : "not personalised");
    }
    if (CanRequestAds()) InitializeGoogleMobileAds();
}

void GoogleMobileAdsConsentController::SetStartRepeat() {
    // Replaces a retry that is still waiting, so that only one is ever due.
    coroutinRepeat.Stop();
    coroutinRepeat = After(this, Seconds(kRetryDelay), [this] { StartRequest(); });
}

Routine GoogleMobileAdsConsentController::InitializeGoogleMobileAds() {
    co_await Seconds(kStartDelay);
    console::Error("============================ FETCH DATA");
    IronsourceAdsManager::instance->InitializeAds();
    GoogleMobileAdsManager::instance->InitialAds();
}
