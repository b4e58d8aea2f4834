// The record of any named value.
#pragma once

#include <string>

#include "sdk/records/base_log.h"

class VPropertyLog final : public BaseVantorLog {
public:
    VPropertyLog(std::string pName, std::string pValue, int priority, int currentLevel = 0);

    std::string_view Event() const override { return "v_sdk_property_data"; }

    std::string pName;
    std::string pValue;
    int priority;
    int currentLevel;

private:
    void WriteFields(sdk::FieldWriter& out) const override;
};
