/*
 * Builds ad requests from the player's current consent and looks up unit ids by build: "native"
 * becomes native_unit with NDEBUG defined and native_test_unit without it.
 */
#include "ads/support.h"

#include "platform/consent.h"
#include "platform/services.h"

namespace ads {

platform::MobileAds::Request AdRequest(std::map<std::string, std::string> extras) {
    return {.personalised = platform::consent().adsPersonalised(), .extras = std::move(extras)};
}

std::string UnitId(const std::string& format) {
#ifdef NDEBUG
    return platform::ServiceText(format + "_unit");
#else
    return platform::ServiceText(format + "_test_unit");
#endif
}

}  // namespace ads
