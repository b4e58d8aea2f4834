#pragma once

#include "platform/consent.h"

namespace platform::desktop {

class DesktopConsent final : public Consent {
public:
    bool privacyOptionsRequired() const override { return false; }
    void ShowPrivacyOptionsForm(Done dismissed) override { dismissed("Privacy options are not required"); }
};

}  // namespace platform::desktop
