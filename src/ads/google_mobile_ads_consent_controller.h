#pragma once

#include "engine/task/task.h"
#include "platform/consent.h"

/// Gets the player's consent, stopping the game behind the form, and starts both ad services once ads are allowed.
class GoogleMobileAdsConsentController : public engine::Component {
public:
    static bool CanRequestAds() { return platform::consent().adsAllowed(); }
    static void ShowPrivacyOptionsForm(platform::Consent::Done onComplete);
    static void ResetConsentInformation() { platform::consent().Reset(); }

    void StartRequest();

private:
    static void GatherConsent(const platform::Consent::Done& onComplete);

    void InitializeGoogleMobileAdsConsent();
    void ConsentGathered(const std::optional<std::string>& error);
    void SetStartRepeat();
    engine::Routine InitializeGoogleMobileAds();

    engine::Task coroutinRepeat;
};
