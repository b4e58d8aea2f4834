// The store's own review prompt. It takes two steps: asking for a ticket, and launching the prompt with it.
#pragma once

#include <memory>
#include <string>

#include "platform/facility.h"

namespace platform {

class StoreReview {
public:
    /// A step under way. Its outcome counts once it is done.
    struct Step {
        virtual ~Step() = default;
        virtual bool done() const = 0;

        bool failed = false;
        std::string ticket;
    };

    virtual ~StoreReview() = default;

    virtual std::unique_ptr<Step> RequestTicket() = 0;
    /// Done when the prompt has gone. The store does not tell what the player answered.
    virtual std::unique_ptr<Step> Launch(const std::string& ticket) = 0;
};

inline StoreReview& storeReview() {
    return Get<StoreReview>();
}

}  // namespace platform
