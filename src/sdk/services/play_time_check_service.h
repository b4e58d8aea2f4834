// Reports, whenever the game stops, how long it was in the foreground. Main thread only.
#pragma once

#include <cstdint>

#include "engine/base/static.h"

namespace sdk {

class PlayTimeCheckService {
public:
    static void Init();

    /// When this run began, in seconds since the epoch.
    static std::int64_t SessionStartTime() { return *_sessionStartTime; }

private:
    static void SaveTotalTime();

    static inline engine::Static<std::int64_t> _startTime, _sessionStartTime;
};

}  // namespace sdk
