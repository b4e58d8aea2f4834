/*
 * Events and ad revenue become journal records of one kind, while Init starts a task that answers
 * its listener once.
 */
#include "platform/desktop/desktop_attribution.h"

#include <nlohmann/json.hpp>

#include "engine/base/journal.h"
#include "engine/task/task.h"
#include "platform/services.h"

using namespace engine;

namespace platform::desktop {
namespace {

constexpr auto kKind = "attribution";
constexpr double kAnswerDelay = 0.5;

// The listener is taken by value, so the coroutine keeps its own Ref through the wait. The flag is
// read after the wait, not at Init.
Task Answer(Ref<Attribution::ConversionListener> listener) {
    co_await RealSeconds(kAnswerDelay);
    if (ServiceFlag("attribution")) {
        listener->OnConversionDataSuccess(services().at("conversion_data").dump());
    } else {
        listener->OnConversionDataFail("The attribution service is not available");
    }
}

}  // namespace

void DesktopAttribution::Init(const std::string&, const std::string&, Ref<ConversionListener> listener) {
    if (listener) Answer(listener);
}

void DesktopAttribution::SendEvent(const std::string& name, const Values& values) {
    // An event without values is recorded with a JSON null.
    journal::Record(kKind, name, values.empty() ? nlohmann::json() : nlohmann::json(values));
}

void DesktopAttribution::LogAdRevenue(const AdRevenue& revenue, const Values& additional) {
    // The fixed keys are written after the additional values, so they win where both have the same
    // key.
    nlohmann::json data = additional;
    data["monetization_network"] = revenue.monetizationNetwork;
    data["mediation_network"] = revenue.mediationNetwork == MediationNetwork::MobileAds ? "mobile_ads" : "mediation";
    data["currency"] = revenue.currency;
    data["revenue"] = revenue.revenue;
    journal::Record(kKind, "ad_revenue", data);
}

}  // namespace platform::desktop
