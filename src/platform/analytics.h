#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "platform/facility.h"

namespace platform {

/// The outside service that counts named events. It answers later, on the main thread.
class Analytics {
public:
    enum class Status { Available, Unavailable };

    struct Parameter {
        std::string name;
        std::variant<std::string, double> value;
    };

    virtual ~Analytics() = default;

    /// Finds out whether the device has all that this service and `RemoteValues` need. It never throws.
    virtual void Check(std::function<void(Status)> done) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters = {}) = 0;
};

inline Analytics& analytics() {
    return Get<Analytics>();
}

}  // namespace platform
