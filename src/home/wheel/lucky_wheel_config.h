#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/save/game_data.h"

enum class ELuckyWheelReward { Coins, Item };

struct LuckyWheelRewardConfig {
    std::string RewardId;
    /// Its weight in the draw.
    int Rate = 0;
    /// Every kind is paid as money.
    ELuckyWheelReward Reward = ELuckyWheelReward::Coins;
    float RewardAmount = 0;

    int money() const { return static_cast<int>(RewardAmount); }
};

struct LuckyWheelConfigSO : GameAsset {
    std::vector<LuckyWheelRewardConfig> Configs;

    /// Nothing if no slot has any weight.
    std::optional<LuckyWheelRewardConfig> GetRandomReward() const;
};
