#pragma once

#include <string>
#include <vector>

#include "platform/facility.h"

namespace platform {

enum class Reachability { NotReachable, CarrierData, LocalArea };

/// The device's connection. Safe from any thread.
class Network {
public:
    virtual ~Network() = default;

    virtual Reachability reachability() const = 0;
    /// The device's own IPv4 addresses, as text.
    virtual std::vector<std::string> LocalAddresses() const = 0;

    bool reachable() const { return reachability() != Reachability::NotReachable; }
};

inline Network& network() {
    return Get<Network>();
}

}  // namespace platform
