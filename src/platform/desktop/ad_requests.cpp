/*
 * Plays the ad server for the desktop: it records each request, waits briefly and answers with the
 * reason for a refusal or with none.
 */
#include "platform/desktop/ad_requests.h"

#include <nlohmann/json.hpp>

#include "engine/base/journal.h"
#include "platform/consent.h"
#include "platform/network.h"
#include "platform/services.h"

namespace platform::desktop {
namespace {

constexpr double kAnswerDelay = 0.2;

// The first obstacle found is the one reported, so a service that was not started hides a missing
// network.
std::optional<std::string> WhyNot(bool started) {
    if (!started) return "The service has not been started";
    if (!consent().adsAllowed()) return "Ads are not allowed";
    if (!network().reachable()) return "No network";
    if (!ServiceFlag("fill")) return "No fill";
    return std::nullopt;
}

nlohmann::json Answer(const Served& ad) {
    return {{"personalised", ad.personalised}};
}

}  // namespace

engine::Task RequestAd([[maybe_unused]] engine::AnyRef owner, Served ad, bool started,
                       std::function<void(const std::optional<std::string>&)> done) {
    engine::journal::Record("ad_request", ad.format, Answer(ad));
    co_await engine::RealSeconds(kAnswerDelay);
    // Consent, network and fill are judged after the wait, but `started` is as it was at the call.
    done(WhyNot(started));
}

void RecordShown(const Served& ad) {
    engine::journal::Record("ad", ad.format, Answer(ad));
}

}  // namespace platform::desktop
