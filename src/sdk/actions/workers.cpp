/*
 * Keeps running work as std::async futures in one shared list, which Run prunes and extends and
 * Finish empties. The flag beside it shuts Run once Finish has set it.
 */
#include "sdk/actions/workers.h"

#include <atomic>
#include <chrono>
#include <future>
#include <vector>

#include "platform/services.h"
#include "sdk/util/exception.h"

using namespace std::chrono_literals;

namespace sdk {
namespace {

constexpr auto kGrace = 1s;

struct State {
    /// Dropping one joins its thread.
    std::vector<std::future<void>> jobs;
    std::atomic<bool> abandoned = false;
};

engine::Static<State> state;

}  // namespace

void Workers::Run(std::function<void()> work) {
    if (state->abandoned) return;
    auto job = [work = std::move(work)] { Attempt(work); };
    if (platform::analyticsHost().empty() && platform::configHost().empty()) return job();
    // Drops finished futures only, since dropping a running one would block here until its thread
    // ended.
    std::erase_if(state->jobs, [](const auto& each) { return each.wait_for(0s) == std::future_status::ready; });
    state->jobs.push_back(std::async(std::launch::async, std::move(job)));
}

void Workers::Finish() {
    // One deadline covers the whole list, so three stuck jobs cost one second together.
    const auto deadline = std::chrono::steady_clock::now() + kGrace;
    for (const auto& job : state->jobs) job.wait_until(deadline);
    // Set before the clear, which joins threads still running, so that their requests can give up
    // early.
    state->abandoned = true;
    state->jobs.clear();
}

bool Workers::abandoned() {
    return state->abandoned;
}

}  // namespace sdk
