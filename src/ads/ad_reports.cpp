/*
 * Passes on what ads show and earn to the SDK's own log, the analytics service and the attribution
 * service. Each report runs inside a guard that logs a standard exception, so a failing report
 * does not break the ad callback that made it. Steps within one report run in order, so a throw
 * from the analytics call also skips the attribution call after it.
 */
#include "ads/ad_reports.h"

#include "engine/base/console.h"
#include "platform/analytics.h"
#include "platform/attribution.h"
#include "sdk/records/ad_log.h"
#include "sdk/vantor_main.h"

namespace ads {
namespace {

using Network = platform::Attribution::MediationNetwork;

constexpr auto kCurrency = "USD";

// Calls the report before returning, so the lambdas passed in may capture their surroundings by
// reference.
void Try(const engine::Action& report) {
    try {
        report();
    } catch (const std::exception& error) {
        engine::console::Error("An ad could not be reported: {}", error.what());
    }
}

}  // namespace

void RecordAd(AdType type, const std::string& placement) {
    if (VantorMain::InitComplete()) Try([&] { VAdLog(type, placement).Send(); });
}

void OnImpressionDataReadyEvent(const platform::Mediation::Impression& impression) {
    // An impression without revenue is dropped whole, and this check is what makes the
    // dereferences below valid.
    if (!impression.revenue) return;
    Try([&] {
        platform::analytics().LogEvent("ad_impression", {{"ad_platform", "ironSource"},
                                                         {"ad_source", impression.network},
                                                         {"ad_unit_name", impression.instanceName},
                                                         {"ad_format", impression.format},
                                                         {"currency", kCurrency},
                                                         {"value", *impression.revenue}});
        platform::attribution().LogAdRevenue(
            {impression.network, Network::MediationSdk, kCurrency, *impression.revenue},
            {{"ad_type", impression.format}});
        engine::console::Log("Ad revenue: {}", *impression.revenue);
    });
}

void ReportPayment(const platform::MobileAds::Payment& payment, const std::string& format,
                   const std::string& revenueKey) {
    // In single precision, as the dashboards have always had it.
    const double value = static_cast<float>(payment.micros) * 0.000001f;
    // The value is now in currency units: 2,500 micros become about 0.0025.
    Try([&] {
        platform::analytics().LogEvent(
            "ad_impression",
            {{"ad_source", "admob"}, {"ad_format", format}, {"currency", kCurrency}, {"value", value}});
        if (revenueKey.empty()) return;
        platform::attribution().LogAdRevenue({"Admob", Network::MobileAds, kCurrency, value}, {{revenueKey, format}});
    });
}

}  // namespace ads
