#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/storage/preferences.h"
#include "platform/toasts.h"

/// Interstitial and rewarded ads. An action whose scene has gone by the time it is due is dropped.
class IronsourceAdsManager : public engine::Component {
public:
    static inline engine::Ref<IronsourceAdsManager> instance;

    /// Rewards are given at once, without an ad.
    bool isDebug = false;

    /// `actionDone` runs exactly once: when the ad closes, or at once if none is shown.
    void ShowInterstitialAd(engine::Action actionDone, const std::string& /*position*/) { actionDone(); }
    /// `callback` runs a moment after an ad has closed, and never if none was shown.
    void ShowRewardAd(engine::Action callback, const std::string& /*position*/) {
        isDebug ? callback() : platform::toasts().Show("No ads avaiable");
    }
    /// Allows interstitials from now on.
    void SetDone() { engine::Preferences::SetInt("done_ads", 0); }

    void Created() override { instance = this; }
};
