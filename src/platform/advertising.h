#pragma once

#include <optional>
#include <string>

#include "platform/facility.h"

namespace platform {

/// The service that gives advertisers an id for the device.
class Advertising {
public:
    virtual ~Advertising() = default;

    /// Nothing if the service is missing or fails.
    virtual std::optional<std::string> Id() const = 0;
};

inline Advertising& advertising() {
    return Get<Advertising>();
}

}  // namespace platform
