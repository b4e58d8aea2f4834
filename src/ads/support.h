// The little that all the ad managers share.
#pragma once

#include <string>

#include "engine/scene/node.h"
#include "platform/consent.h"
#include "platform/mobile_ads.h"

namespace ads {

/// Makes `manager` the instance, unless there is one: then it destroys its node and answers false.
template <class T>
bool Claim(engine::Ref<T>& instance, T& manager) {
    if (!instance) instance = manager;
    if (instance.get() != &manager) manager.node().Destroy();
    return instance.get() == &manager;
}

/// A callback for a service, which may answer when `owner` has gone.
template <class T, class... Args>
auto Reply(T* owner, void (T::*method)(Args...)) {
    return [owner = engine::Ref<T>(owner), method](Args... args) {
        if (owner) (owner.get()->*method)(std::move(args)...);
    };
}

/// A request for the mobile ads service, which carries the player's answer on the consent form.
platform::MobileAds::Request AdRequest(std::map<std::string, std::string> extras = {});

/// The loads that one manager asks of the mobile ads service, of which only the latest is heard: the answer to an
/// earlier one, or to one that has been dropped, comes to nothing.
class Loads {
public:
    /// The callback for a new load, which is asked for under the player's answer of now.
    template <class T, class... Args>
    auto Next(T* owner, void (T::*method)(Args...)) {
        _personalised = platform::consent().adsPersonalised();
        _pending = true;
        return [owner = engine::Ref<T>(owner), method, loads = this, number = ++_latest](Args... args) {
            // The loads are the owner's, so they are still there if it is.
            if (!owner || loads->_latest != number) return;
            loads->_pending = false;
            (owner.get()->*method)(std::move(args)...);
        };
    }

    /// Whether the ad that the latest brought, if the manager is `holding` it, or the load still to come was asked for
    /// under another answer than the player's of now.
    bool Outdated(bool holding) const {
        return (holding || _pending) && _latest > 0 && _personalised != platform::consent().adsPersonalised();
    }
    void Drop() {
        ++_latest;
        _pending = false;
    }

private:
    unsigned _latest = 0;
    bool _personalised = false;
    bool _pending = false;
};

/// A format's unit id in the services file. A debug build gets the one for test ads.
std::string UnitId(const std::string& format);

}  // namespace ads
