#pragma once

#include "platform/store_review.h"

namespace platform::desktop {

/// A small card over the game. The services file's "review" can make either step fail.
class DesktopStoreReview final : public StoreReview {
public:
    std::unique_ptr<Step> RequestTicket() override;
    std::unique_ptr<Step> Launch(const std::string& ticket) override;
};

}  // namespace platform::desktop
