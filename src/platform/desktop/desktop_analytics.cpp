/*
 * Stands in for analytics and remote values: events go to the journal, and answers come from the
 * services file after a short delay. Fetch must succeed before Activate has anything to apply, and
 * _fetched carries that fact from one to the other.
 */
#include "platform/desktop/desktop_analytics.h"

#include <nlohmann/json.hpp>

#include "engine/base/journal.h"
#include "engine/task/after.h"
#include "platform/network.h"
#include "platform/services.h"

namespace platform::desktop {
namespace {

using namespace engine;
using nlohmann::json;
using Outcome = RemoteValues::Outcome;

constexpr double kAnswerDelay = 0.1;

Outcome FetchOutcome() {
    const auto& name = services().at("fetch");
    // An unreachable network outweighs whatever the file names. A name that matches none of these
    // cases counts as success.
    if (!network().reachable() || name == "failure") return Outcome::Failure;
    if (name == "throttled") return Outcome::Throttled;
    if (name == "pending") return Outcome::Pending;
    return name == "canceled" ? Outcome::Canceled : Outcome::Success;
}

}  // namespace

void DesktopAnalytics::Check(std::function<void(Status)> done) {
    const Status status = ServiceFlag("available") ? Status::Available : Status::Unavailable;
    After(this, RealSeconds(kAnswerDelay), [done, status] { done(status); });
}

void DesktopAnalytics::SetUserId(const std::string& id) {
    journal::Record("service", "analytics_start", {{"user_id", id}});
}

void DesktopAnalytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    json pairs;  // A list, because their order counts.
    // Without parameters the list stays a JSON null.
    for (const Parameter& each : parameters) {
        std::visit([&](const auto& value) { pairs.push_back(json::array({each.name, value})); }, each.value);
    }
    journal::Record("analytics", name, pairs);
}

void DesktopRemoteValues::Fetch(std::function<void(Fetched)> done) {
    After(this, RealSeconds(kAnswerDelay), [this, done] {
        const Outcome outcome = FetchOutcome();
        // A later fetch that does not succeed also withdraws an earlier success from Activate.
        _fetched = outcome == Outcome::Success;
        done({outcome, Calendar::Now() + std::chrono::hours(outcome == Outcome::Throttled ? 1 : 0)});
    });
}

void DesktopRemoteValues::Activate(std::function<void()> done) {
    const json remote = _fetched ? services().at("remote") : json::object();
    for (auto& [key, value] : _active) {
        // A value is replaced only by one of its own type: a number given for a boolean key is
        // ignored, as is a missing key, and the present value stays.
        const json given = remote.value(key, json());
        if (given.is_boolean() && std::holds_alternative<bool>(value)) value = given.get<bool>();
        if (given.is_number() && std::holds_alternative<double>(value)) value = given.get<double>();
    }
    After(this, RealSeconds(0), std::move(done));
}

}  // namespace platform::desktop
