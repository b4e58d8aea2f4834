/*
 * Settles each step's outcome at once, but reports the step done only after a short real-time wait
 * and, after a launch, only once the card has gone.
 */
#include "platform/desktop/desktop_store_review.h"

#include "engine/base/time.h"
#include "platform/desktop/overlays.h"
#include "platform/services.h"

namespace platform::desktop {
namespace {

using namespace engine;

constexpr double kLatency = 0.3;
constexpr auto kTicket = "desktop-review";

struct DesktopStep final : StoreReview::Step {
    bool done() const override { return Time::real() >= answersAt && !prompt; }

    double answersAt = Time::real() + kLatency;
    // Destroying the prompt's node empties this reference. A failed step opens no prompt, so it
    // waits out the latency alone.
    Ref<ReviewPrompt> prompt;
};

}  // namespace

std::unique_ptr<StoreReview::Step> DesktopStoreReview::RequestTicket() {
    auto step = std::make_unique<DesktopStep>();
    step->failed = ServiceText("review") == "request_error";
    if (!step->failed) step->ticket = kTicket;
    return step;
}

std::unique_ptr<StoreReview::Step> DesktopStoreReview::Launch(const std::string& ticket) {
    auto step = std::make_unique<DesktopStep>();
    step->failed = ticket != kTicket || ServiceText("review") == "launch_error";
    if (!step->failed) step->prompt = ReviewPrompt::Open();
    return step;
}

}  // namespace platform::desktop
