// The record of one try at a level. Sending it counts the try, and turns it into a replay if the level was passed
// before.
#pragma once

#include <chrono>
#include <string>

#include "sdk/records/base_log.h"

enum class LevelStatus { Fail, Pass, ReplayPass, ReplayFail, Skip };

class VLevelLog final : public BaseVantorLog {
public:
    VLevelLog(int currentLevel, std::string difficulty, LevelStatus status, std::chrono::duration<double> duration,
              int wave = 0);

    std::string_view Event() const override { return "v_sdk_level_data"; }
    void Send() override;

    int currentLevel;
    std::string difficulty;
    LevelStatus status;
    /// In whole seconds.
    int duration;
    int wave;
    int failCount = 0;
    int playCount = 0;

private:
    void WriteFields(sdk::FieldWriter& out) const override;
};
