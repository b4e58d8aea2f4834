#pragma once

#include <array>
#include <map>
#include <string>

#include "engine/base/ref.h"
#include "sdk/util/singleton.h"

/// Sums what banners earn, and sends the sums as one batch of records whenever the game stops. Main thread only.
class BannerLogStatistic : public sdk::VSingleton<BannerLogStatistic>, public engine::Entity {
public:
    BannerLogStatistic();

    void Log(const std::string& placement, const std::string& precision, const std::string& country, double revenue,
             const std::string& network, const std::string& mediation);

private:
    void Flush();

    std::map<std::array<std::string, 5>, double> _sums;
};
