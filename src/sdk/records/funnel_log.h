// The record of reaching step number `priority` of a funnel. A step out of order or twice is logged, and still sent.
#pragma once

#include <string>

#include "sdk/records/base_log.h"

class VFunnelLog final : public BaseVantorLog {
public:
    VFunnelLog(std::string name, std::string action, int step, int currentLevel = 0);

    std::string_view Event() const override { return "v_sdk_funnel_data"; }

    std::string funnelName;
    /// The day of the funnel's step 0.
    std::string funnelDay;
    int priority;
    std::string action;
    int currentLevel;

private:
    void WriteFields(sdk::FieldWriter& out) const override;
};
