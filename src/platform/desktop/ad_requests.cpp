#include "platform/desktop/ad_requests.h"

#include "engine/base/journal.h"
#include "platform/consent.h"
#include "platform/network.h"
#include "platform/services.h"

namespace platform::desktop {
namespace {

constexpr double kAnswerDelay = 0.2;

std::optional<std::string> WhyNot(bool started) {
    if (!started) return "The service has not been started";
    if (!consent().adsAllowed()) return "No consent";
    if (!network().reachable()) return "No network";
    if (!ServiceFlag("fill")) return "No fill";
    return std::nullopt;
}

}  // namespace

engine::Task RequestAd([[maybe_unused]] engine::AnyRef owner, std::string format, bool started,
                       std::function<void(const std::optional<std::string>&)> done) {
    engine::journal::Record("ad_request", format);
    co_await engine::RealSeconds(kAnswerDelay);
    done(WhyNot(started));
}

}  // namespace platform::desktop
