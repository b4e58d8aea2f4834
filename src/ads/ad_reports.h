// What the outside services and the SDK are told about ads. A report that fails is logged, and changes nothing else.
#pragma once

#include <string>

#include "platform/mediation.h"
#include "platform/mobile_ads.h"
#include "sdk/records/ad_type.h"

namespace ads {

/// The SDK's record of an ad, if the SDK has started.
void RecordAd(AdType type, const std::string& placement);

/// Tells both services what a mediated ad has earned, if it says.
void OnImpressionDataReadyEvent(const platform::Mediation::Impression& impression);

/// Tells the analytics service. With a `revenueKey`, the attribution service hears too, with the format under that key.
void ReportPayment(const platform::MobileAds::Payment& payment, const std::string& format,
                   const std::string& revenueKey = {});

}  // namespace ads
