#pragma once

#include <optional>
#include <string>

#include "engine/task/task.h"

namespace platform::desktop {

/// Which ad a stand-in serves, and under which answer of the player's it was asked for.
struct Served {
    std::string format;
    bool personalised = false;
};

/// Asks the server that both ad stand-ins share, and notes that in the journal. The answer comes a moment later: an
/// error unless the service was `started`, ads are allowed, the network is up and the services file says "fill".
engine::Task RequestAd(engine::AnyRef owner, Served ad, bool started,
                       std::function<void(const std::optional<std::string>& error)> done);

/// Notes in the journal that the ad has been seen.
void RecordShown(const Served& ad);

}  // namespace platform::desktop
