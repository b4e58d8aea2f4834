#pragma once

#include "home/wheel/lucky_wheel_config.h"

/// One slot of the wheel.
class LuckyWheelNode : public Component {
public:
    /// Set by the scene: the wheel's angle at which this slot stands under the pointer.
    float _rotationValue = 0;

    const std::string& Id() const { return _id; }
    float RotationValue() const { return _rotationValue; }

    void LoadConfig(const LuckyWheelRewardConfig& config) { _id = config.RewardId; }

private:
    std::string _id;
};
