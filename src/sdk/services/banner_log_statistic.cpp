#include "sdk/services/banner_log_statistic.h"

#include <utility>

#include "sdk/actions/workers.h"
#include "sdk/lifecycle/game_obj.h"
#include "sdk/records/ad_log.h"
#include "sdk/transport/log_wrapper.h"

BannerLogStatistic::BannerLogStatistic() {
    sdk::VGameObj::OnGameStop.Subscribe(this, &BannerLogStatistic::Flush);
}

void BannerLogStatistic::Log(const std::string& placement, const std::string& precision, const std::string& country,
                             double revenue, const std::string& network, const std::string& mediation) {
    _sums[{placement, precision, country, network, mediation}] += revenue;
}

void BannerLogStatistic::Flush() {
    sdk::MessageBatch batch;
    for (const auto& [key, revenue] : std::exchange(_sums, {})) {
        const auto& [placement, precision, country, network, mediation] = key;
        batch.push_back(
            std::make_shared<VAdLog>(AdType::Banner, placement, precision, country, revenue, network, mediation));
    }
    if (!batch.empty()) sdk::Workers::Run([wrapper = batch.Wrap()] { wrapper.Send(); });
}
