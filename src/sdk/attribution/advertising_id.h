// The start-up step that reads the device's advertising id. If it cannot, the last one known stays.
#pragma once

#include <string>

#include "engine/base/static.h"
#include "sdk/lifecycle/roles.h"
#include "sdk/util/guarded.h"

namespace sdk {

class VantorAdvertisingId final : public IVInit {
public:
    static constexpr auto VANTOR_ADVERTISING_ID = "vantor_analytics_advertising_id";

    /// Nothing before this step has run. Safe from any thread.
    static std::optional<std::string> Cached() { return _cached->Get(); }

    Steps Init() override;

private:
    static inline engine::Static<Guarded<std::optional<std::string>>> _cached;
};

}  // namespace sdk
