// The record of a player coming back, `day` days after first starting the game on `localDate`.
#pragma once

#include <string>

#include "sdk/records/base_log.h"
#include "sdk/util/vtime.h"

class VRetentionLog final : public BaseVantorLog {
public:
    VRetentionLog(int day, sdk::Date localDate);

    std::string_view Event() const override { return "v_sdk_retention_data"; }

    int day;
    std::string localDate;

private:
    void WriteFields(sdk::FieldWriter& out) const override;
};
