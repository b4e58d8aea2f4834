#pragma once

#include <optional>
#include <string>

#include "engine/task/task.h"

namespace platform::desktop {

/// Asks the server that both ad stand-ins share, and notes that in the journal. The answer comes a moment later: an
/// error unless the service was `started`, the player agrees, the network is up and the services file says "fill".
engine::Task RequestAd(engine::AnyRef owner, std::string format, bool started,
                       std::function<void(const std::optional<std::string>& error)> done);

}  // namespace platform::desktop
