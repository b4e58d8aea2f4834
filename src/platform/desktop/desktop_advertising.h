#pragma once

#include "platform/advertising.h"

namespace platform::desktop {

/// An id of the usual shape, cut from the device's own. "advertising_id": false in the services file takes it away.
class DesktopAdvertising final : public Advertising {
public:
    std::optional<std::string> Id() const override;
};

}  // namespace platform::desktop
