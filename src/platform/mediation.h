#pragma once

#include <cstdint>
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

    /// Names a load or a show that the game asked for, or one that the service made by itself; never 0. Every answer
    /// names the request it is for, however late it comes.
    using Request = std::uint64_t;
    using Answers = BasicAdEvents<Request>;

    engine::Event<> started;
    engine::Event<const Impression&> impression;

    virtual ~Mediation() = default;

    /// Starts the companion that watches for broken ads. It loads none.
    virtual void WatchQuality(const std::string& appKey) = 0;
    /// Writes to the console whether it has been set up rightly.
    virtual void CheckSetUp() = 0;
    /// Started again with another consent, it lets go of what it has loaded or is loading under the old one: those
    /// loads never answer, and it loads the rewarded ad again by itself.
    virtual void Start(const Settings& settings) = 0;
    virtual void SetPaused(bool paused) = 0;

    virtual Answers& interstitial() = 0;
    virtual Request LoadInterstitial() = 0;
    virtual bool interstitialReady() const = 0;
    virtual Request ShowInterstitial() = 0;

    /// The service loads these by itself.
    virtual Answers& rewarded() = 0;
    virtual bool rewardedReady() const = 0;
    virtual Request ShowRewarded() = 0;

    /// As wide as the screen, at its bottom. Its clicks, and the page they open, answer the load that brought it.
    virtual Answers& banner() = 0;
    virtual Request LoadBanner() = 0;
    virtual void SetBannerShown(bool shown) = 0;
};

inline Mediation& mediation() {
    return Get<Mediation>();
}

}  // namespace platform
