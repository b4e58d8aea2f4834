// The record of an ad that was shown. Building one counts the ad, whether or not it is then sent.
#pragma once

#include <optional>
#include <string>

#include "sdk/records/ad_type.h"
#include "sdk/records/base_log.h"

class VAdLog final : public BaseVantorLog {
public:
    /// An `adLtv` also becomes the player's stored lifetime ad revenue.
    VAdLog(AdType type, std::string adWhere, int currentLevel = 0, std::optional<double> adLtv = {});
    VAdLog(AdType type, std::string adWhere, std::string adPrecision, std::string adCountry, double adRev,
           std::string adNetwork, std::string adMediation, int currentLevel = 0, std::optional<double> adLtv = {});

    std::string_view Event() const override { return "v_sdk_ads_data"; }

    AdType type;
    std::string adWhere;
    int currentLevel;
    std::optional<std::string> adPrecision, adCountry, adNetwork, adMediation;
    double adRev = 0;
    /// How many of its type there have been, this one included.
    int typeCount;
    std::optional<double> adLtv;

private:
    void WriteFields(sdk::FieldWriter& out) const override;
};
