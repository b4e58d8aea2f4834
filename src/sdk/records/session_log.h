// The record of time spent in one mode of the game. Building one adds the time to that mode's stored total.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "sdk/records/base_log.h"

class VSessionLog final : public BaseVantorLog {
public:
    VSessionLog(std::string mode, std::chrono::duration<double> time, int currentLevel = 0);

    std::string_view Event() const override { return "v_sdk_session_data"; }

    std::string gameMode;
    int sessionId;
    /// Both in whole seconds.
    int sessionTime;
    std::int64_t modeTotalTime;
    int currentLevel;

private:
    void WriteFields(sdk::FieldWriter& out) const override;
};
