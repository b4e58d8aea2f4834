// The little that all the ad managers share.
#pragma once

#include <string>

#include "engine/scene/node.h"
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

/// A format's unit id in the services file. A debug build gets the one for test ads.
std::string UnitId(const std::string& format);

}  // namespace ads
