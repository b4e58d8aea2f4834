// The remote switches of the analytics.
#pragma once

#include "sdk/config/vantor_config.h"

namespace sdk {

class AnalyticConfig final : public VantorConfig {
public:
    /// Holds back single records only: batches go whatever it says.
    bool vCoreAnalyticShouldNotSendLogToServer = false;
    bool vCoreAnalyticActionLogEnable = false;

private:
    void Read(const Json& configs) override {
        Bind(configs, "vCoreAnalyticShouldNotSendLogToServer", vCoreAnalyticShouldNotSendLogToServer);
        Bind(configs, "vCoreAnalyticActionLogEnable", vCoreAnalyticActionLogEnable);
    }
};

struct AnalyticConfigs {
    /// Always that of the reply in force.
    static std::shared_ptr<const AnalyticConfig> Instance() { return VantorConfig::Instance<AnalyticConfig>(); }
};

}  // namespace sdk
