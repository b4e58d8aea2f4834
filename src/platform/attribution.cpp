/*
 * Provides one shared Attribution whose methods do nothing, so callers can report to it freely; a
 * listener given to its Init hears nothing back.
 */
#include "platform/attribution.h"

namespace platform {

Attribution& Attribution::Current() {
    static struct : Attribution {
        void SetCustomerUserId(const std::string&) override {}
        void Init(const std::string&, const std::string&, engine::Ref<ConversionListener>) override {}
        void SendEvent(const std::string&, const Values&) override {}
        void LogAdRevenue(const AdRevenue&, const Values&) override {}
    } silent;
    return silent;
}

}  // namespace platform
