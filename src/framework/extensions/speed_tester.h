// Stopwatches by name, for timing a piece of code. They read the machine's clock, so no rule may depend on them.
#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>

#include "engine/base/static.h"

namespace Framework {

class SpeedTester {
public:
    using Clock = std::chrono::steady_clock;

    /// One that is running starts again from nothing.
    static void StartTest(const std::string& testID) { (*_started)[testID] = Clock::now(); }

    /// How long it ran; nothing if it was not running.
    static std::optional<Clock::duration> EndTest(const std::string& testID) {
        const auto watch = _started->extract(testID);
        return watch ? std::optional(Clock::now() - watch.mapped()) : std::nullopt;
    }

private:
    static inline engine::Static<std::map<std::string, Clock::time_point>> _started;
};

}  // namespace Framework
