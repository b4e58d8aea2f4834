// The record of a purchase. Building one adds it to the player's stored totals.
#pragma once

#include <string>

#include "sdk/records/base_log.h"
#include "sdk/util/decimal.h"

class VInAppLog final : public BaseVantorLog {
public:
    VInAppLog(std::string productId, sdk::Decimal amount, std::string currency, std::string where,
              std::string transactionId, std::string purchaseToken, int currentLevel = 0);

    std::string_view Event() const override { return "v_sdk_in_app_data"; }

    std::string productId;
    std::string where;
    sdk::Decimal localizedPrice;
    std::string isoCurrencyCode;
    std::string transactionId;
    std::string purchaseToken;
    int currentLevel;
    /// These three are of the currency in which the player buys most.
    sdk::Decimal inAppLtv;
    sdk::Decimal maxInApp;
    std::string ltvIsoCurrencyCode;

private:
    void WriteFields(sdk::FieldWriter& out) const override;
};
