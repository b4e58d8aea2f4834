#pragma once

#include <atomic>
#include <mutex>

#include "engine/base/time.h"
#include "platform/network.h"

namespace platform::desktop {

class DesktopNetwork final : public Network {
public:
    /// A game that talks to no host has no need of the machine's interfaces, and counts as connected without them.
    explicit DesktopNetwork(bool followInterfaces) : _followInterfaces(followInterfaces) {}

    Reachability reachability() const override;
    std::vector<std::string> LocalAddresses() const override;

    void Switch(bool on) { _on = on; }

private:
    bool _followInterfaces;
    std::atomic<bool> _on = true;
    /// The game asks in every frame, and listing the interfaces is slow, so an answer is kept for a moment.
    mutable std::mutex _mutex;
    mutable engine::Calendar::Instant _checked;
    mutable bool _connected = false;
};

}  // namespace platform::desktop
