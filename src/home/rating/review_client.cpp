/*
 * Asks the store for a review ticket and then launches the prompt, waiting frame by frame on each.
 */
#include "home/rating/review_client.h"

#include "platform/device.h"
#include "platform/links.h"
#include "platform/store_review.h"

Routine ReviewClient::RequestReview() {
    auto step = platform::storeReview().RequestTicket();
    while (!step->done()) co_await NextFrame();
    if (!step->failed) {
        step = platform::storeReview().Launch(step->ticket);
        while (!step->done()) co_await NextFrame();
    }
    // `step` is the last request made, so this covers a failed ticket and a failed launch alike.
    if (step->failed) platform::links().OpenUrl(std::string(platform::kStorePage) + platform::Application::kIdentifier);
}
