#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

#include "engine/base/time.h"
#include "platform/facility.h"

namespace platform {

/// The outside service through which the game is tuned from afar. It answers later, on the main thread.
class RemoteValues {
public:
    using Values = std::map<std::string, std::variant<bool, double>>;

    enum class Outcome { Success, Failure, Throttled, Pending, Canceled };

    struct Fetched {
        Outcome outcome;
        /// When the values came; if throttled, when the service can be asked again.
        engine::Calendar::Instant time;
    };

    virtual ~RemoteValues() = default;

    /// What a key reads as while the service has given no value of the same type for it.
    virtual void SetDefaults(Values defaults) = 0;
    /// Always asks the service. What comes is not read until it has been activated.
    virtual void Fetch(std::function<void(Fetched)> done) = 0;
    virtual void Activate(std::function<void()> done) = 0;

    virtual double Number(const std::string& key) const = 0;
    virtual bool Flag(const std::string& key) const = 0;
};

inline RemoteValues& remoteValues() {
    return Get<RemoteValues>();
}

}  // namespace platform
