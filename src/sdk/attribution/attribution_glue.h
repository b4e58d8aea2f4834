// Starts the attribution service, and turns its conversion data into header values and player properties. The data
// are stored, so that the next run has them before the service answers.
#pragma once

#include <string>

#include "engine/base/static.h"
#include "engine/scene/component.h"
#include "platform/attribution.h"
#include "sdk/attribution/attribution_values.h"
#include "sdk/lifecycle/roles.h"
#include "sdk/util/guarded.h"

namespace sdk {

class VantorSDKInit final : public IVInit {
public:
    Steps Init() override;
};

class VantorAppsFlyerAndAdjust final : public engine::Component, public platform::Attribution::ConversionListener {
public:
    /// Safe from any thread.
    static AttributionValues Values() { return _values->Get(); }

    void Created() override;

    void OnConversionDataSuccess(const std::string& data) override;
    void OnConversionDataFail(const std::string& error) override;
    void OnAppOpenAttribution(const std::string& data) override;
    void OnAppOpenAttributionFailure(const std::string& error) override;

private:
    static void UpdateConvrersionData(const std::string& data);

    static inline engine::Static<Guarded<AttributionValues>> _values;
};

}  // namespace sdk
