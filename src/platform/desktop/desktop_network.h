#pragma once

#include <atomic>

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
};

}  // namespace platform::desktop
