#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/ad_events.h"
#include "platform/facility.h"

namespace platform {

/// The outside service that picks among ad networks. It holds one ad of each format, and loads none before `Start`.
class Mediation {
public:
    struct Settings {
        std::string appKey;
        std::string userId;
        /// Whether ads may be chosen by what the device knows of the player.
        bool consent = false;
        std::map<std::string, std::string> metadata;
    };

    struct Impression {
        std::string network;
        std::string instanceName;
        std::string format;
        /// In dollars.
        std::optional<double> revenue;
    };

    engine::Event<> started;
    engine::Event<const Impression&> impression;

    virtual ~Mediation() = default;

    /// Starts the companion that watches for broken ads. It loads none.
    virtual void WatchQuality(const std::string& appKey) = 0;
    /// Writes to the console whether it has been set up rightly.
    virtual void CheckSetUp() = 0;
    virtual void Start(const Settings& settings) = 0;
    virtual void SetPaused(bool paused) = 0;

    virtual AdEvents& interstitial() = 0;
    virtual void LoadInterstitial() = 0;
    virtual bool interstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;

    /// The service loads these by itself.
    virtual AdEvents& rewarded() = 0;
    virtual bool rewardedReady() const = 0;
    virtual void ShowRewarded() = 0;

    /// As wide as the screen, at its bottom.
    virtual AdEvents& banner() = 0;
    virtual void LoadBanner() = 0;
    virtual void SetBannerShown(bool shown) = 0;
};

inline Mediation& mediation() {
    return Get<Mediation>();
}

}  // namespace platform
