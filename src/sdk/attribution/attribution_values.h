// What the attribution service has told of the campaign that brought the player. Every record carries it.
#pragma once

#include <optional>
#include <string>

namespace sdk {

struct AttributionValues {
    using Text = std::optional<std::string>;

    Text appsflyerId, appsflyerAdgroupID, appsflyerOrigCost, appsflyerAfCostCurrency;
    bool appsflyerIsFirstLaunch = false;
    Text appsflyerCampaignID, appsflyerAfCid, appsflyerMediaSource, appsflyerAdvertisingID, appsflyerAfStatus;
    Text appsflyerCostCentsUsd, appsflyerAfCostValue, appsflyerAfCostModel, appsflyerAfAD;
    bool appsflyerIsRetargeting = false;
    Text appsflyerAdgroup;

    /// Calls `visit(name, key, field)` for each: its name in a record, and its key in the conversion data, if any.
    template <class Self, class Visit>
    static void ForEach(Self& self, Visit&& visit) {
        visit("appsflyerId", "", self.appsflyerId);
        visit("appsflyerAdgroupID", "adgroup_id", self.appsflyerAdgroupID);
        visit("appsflyerOrigCost", "orig_cost", self.appsflyerOrigCost);
        visit("appsflyerAfCostCurrency", "af_cost_currency", self.appsflyerAfCostCurrency);
        visit("appsflyerIsFirstLaunch", "is_first_launch", self.appsflyerIsFirstLaunch);
        visit("appsflyerCampaignID", "campaign_id", self.appsflyerCampaignID);
        visit("appsflyerAfCid", "af_c_id", self.appsflyerAfCid);
        visit("appsflyerMediaSource", "media_source", self.appsflyerMediaSource);
        visit("appsflyerAdvertisingID", "advertising_id", self.appsflyerAdvertisingID);
        visit("appsflyerAfStatus", "af_status", self.appsflyerAfStatus);
        visit("appsflyerCostCentsUsd", "cost_cents_USD", self.appsflyerCostCentsUsd);
        visit("appsflyerAfCostValue", "af_cost_value", self.appsflyerAfCostValue);
        visit("appsflyerAfCostModel", "af_cost_model", self.appsflyerAfCostModel);
        visit("appsflyerAfAD", "af_ad", self.appsflyerAfAD);
        visit("appsflyerIsRetargeting", "is_retargeting", self.appsflyerIsRetargeting);
        visit("appsflyerAdgroup", "adgroup", self.appsflyerAdgroup);
    }
};

}  // namespace sdk
