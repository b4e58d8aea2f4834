#pragma once

#include "platform/attribution.h"

namespace platform::desktop {

/// Keeps what it hears in the journal. A moment after `Init` it answers with the services file's "conversion_data",
/// or with a failure if "attribution" is false there.
class DesktopAttribution final : public Attribution {
public:
    void SetCustomerUserId(const std::string& id) override { _customerUserId = id; }
    void Init(const std::string& devKey, const std::string& appId, engine::Ref<ConversionListener> listener) override;
    void SendEvent(const std::string& name, const Values& values) override;
    void LogAdRevenue(const AdRevenue& revenue, const Values& additional) override;

    const std::string& customerUserId() const { return _customerUserId; }

private:
    std::string _customerUserId;
};

}  // namespace platform::desktop
