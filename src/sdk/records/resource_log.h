// The record of money or an item changing hands.
#pragma once

#include <cstdint>
#include <string>

#include "sdk/records/base_log.h"

/// As the game uses them: `Sink` is what the player receives, `Source` what the player spends.
enum class FlowType { Source, Sink };

class VResourceLog final : public BaseVantorLog {
public:
    VResourceLog(FlowType flowType, std::string itemType, std::string currency, std::string itemId, std::int64_t amount,
                 int currentLevel = 0);

    std::string_view Event() const override { return "v_sdk_resource_data"; }

    FlowType flowType;
    std::string itemType;
    std::string currency;
    std::string itemId;
    std::int64_t amount;
    int currentLevel;

private:
    void WriteFields(sdk::FieldWriter& out) const override;
};
