/*
 * Draws one prize at random, each with a chance in proportion to its Rate.
 */
#include "home/wheel/lucky_wheel_config.h"

#include "engine/base/random.h"

std::optional<LuckyWheelRewardConfig> LuckyWheelConfigSO::GetRandomReward() const {
    int total = 0;
    for (const auto& config : Configs) total += config.Rate;
    int roll = Random::Int(0, total);
    for (const auto& config : Configs) {
        // With rates 10, 30 and 60, a roll of 35 passes the first, becomes 25 and takes the
        // second.
        if (roll < config.Rate) return config;
        roll -= config.Rate;
    }
    return std::nullopt;
}
