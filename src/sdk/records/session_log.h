// The record of time spent in one mode of the game. Building one adds the time to that mode's stored total.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "sdk/records/base_log.h"

class VSessionLog : public BaseVantorLog {
public:
    VSessionLog(std::string gameMode, std::chrono::duration<double> sessionTime, int currentLevel = 0);

    std::string gameMode;
    int sessionId = 0;
    int sessionTime;
    int currentLevel;
    std::int64_t modeTotalTime = 0;
};
