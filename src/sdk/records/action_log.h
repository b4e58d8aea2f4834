// The record of the player going from one action to the next. From the first one on, every stop and continue of the
// game is an action too. Main thread only.
#pragma once

#include <string>

#include "sdk/records/base_log.h"

class VActionLog final : public BaseVantorLog {
public:
    explicit VActionLog(std::string actionName);

    std::string_view Event() const override { return "v_sdk_action_data"; }
    /// Does nothing unless the remote configuration asks for these records.
    void Send() override;

    std::string aFrom;
    std::string aTo;
    /// Seconds since the last action.
    int aTime;
    int sessionId;
    std::string sessionUid;

private:
    void WriteFields(sdk::FieldWriter& out) const override;
};
