// The outside service that tells which campaign brought the player, and hears what the player is worth.
//
//     platform::attribution().SendEvent("af_inters_show");
#pragma once

#include <map>
#include <string>

#include "engine/base/ref.h"
#include "platform/facility.h"

namespace platform {

class Attribution {
public:
    using Values = std::map<std::string, std::string>;

    enum class MediationNetwork { MediationSdk, MobileAds };

    struct AdRevenue {
        std::string monetizationNetwork;
        MediationNetwork mediationNetwork = MediationNetwork::MediationSdk;
        std::string currency;
        double revenue = 0;
    };

    /// Called on the main thread. The data are JSON objects.
    class ConversionListener {
    public:
        virtual void OnConversionDataSuccess(const std::string& data) = 0;
        virtual void OnConversionDataFail(const std::string& error) = 0;
        virtual void OnAppOpenAttribution(const std::string& data) = 0;
        virtual void OnAppOpenAttributionFailure(const std::string& error) = 0;

    protected:
        ~ConversionListener() = default;
    };

    virtual ~Attribution() = default;

    virtual void SetCustomerUserId(const std::string& id) = 0;
    virtual void Init(const std::string& devKey, const std::string& appId,
                      engine::Ref<ConversionListener> listener) = 0;

    virtual void SendEvent(const std::string& name, const Values& values = {}) = 0;
    virtual void LogAdRevenue(const AdRevenue& revenue, const Values& additional) = 0;
};

inline Attribution& attribution() {
    return Get<Attribution>();
}

}  // namespace platform
