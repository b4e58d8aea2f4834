#include "sdk/records/session_log.h"

VSessionLog::VSessionLog(std::string gameMode, std::chrono::duration<double> sessionTime, int currentLevel)
    : gameMode(std::move(gameMode)), sessionTime(static_cast<int>(sessionTime.count())), currentLevel(currentLevel) {}
