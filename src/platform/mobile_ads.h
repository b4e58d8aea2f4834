// The outside ad network that the game deals with directly. Each of its ads is an object, which leaves the screen
// when the game lets go of it. It loads none before `Start`, and answers later, on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/locale/localized_string.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "platform/ad_events.h"
#include "platform/facility.h"

namespace platform {

class MobileAds {
public:
    struct Payment {
        /// In millionths of the currency.
        std::int64_t micros = 0;
        std::string currency;
    };

    /// What goes with a request for an ad.
    struct Request {
        /// Whether the ad may be chosen by what the device knows of the player.
        bool personalised = false;
        std::map<std::string, std::string> extras;
    };

    struct Ad : AdEvents {
        virtual ~Ad() = default;

        engine::Event<const Payment&> paid;
    };

    /// As wide as the screen, at its bottom.
    struct Banner : Ad {
        virtual void Load(const Request& request) = 0;
        virtual void SetShown(bool shown) = 0;
    };

    /// Can be shown once.
    struct FullScreen : Ad {
        virtual bool canShow() const = 0;
        virtual void Show() = 0;
    };

    /// The pieces of an ad that the game lays out itself.
    struct Native : Ad {
        engine::Sprite icon, choicesLogo;
        engine::LocalizedString headline, advertiser, callToAction;

        /// Names a node that shows one of the pieces, so that views and clicks are counted.
        virtual void Register(engine::Node& piece) = 0;
    };

    /// Gets an ad, or else an error.
    template <class T>
    using Loaded = std::function<void(std::shared_ptr<T> ad, const std::string& error)>;

    struct Options {
        bool pauseInBackground = false;
        bool eventsOnMainThread = false;
    };

    struct Adapter {
        std::string name;
        bool ready = false;
    };

    Options options;

    virtual ~MobileAds() = default;

    virtual void Start(std::function<void(const std::vector<Adapter>&)> done) = 0;

    virtual std::shared_ptr<Banner> CreateBanner(const std::string& unitId) = 0;
    virtual void LoadAppOpen(const std::string& unitId, const Request& request, Loaded<FullScreen> done) = 0;
    virtual void LoadRewardedInterstitial(const std::string& unitId, const Request& request,
                                          Loaded<FullScreen> done) = 0;
    virtual void LoadNative(const std::string& unitId, const Request& request, Loaded<Native> done) = 0;
};

inline MobileAds& mobileAds() {
    return Get<MobileAds>();
}

}  // namespace platform
