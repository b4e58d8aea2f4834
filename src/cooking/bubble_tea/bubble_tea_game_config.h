#pragma once

#include "engine/scene/node.h"

namespace BubbleTeaGame {

struct BubbleTeaGameConfig {
    /// In degrees of tilt, which are also pixels of drag.
    static constexpr float RotationAngleLimit = 30;
    static constexpr int MaxLeftRotationCount = 3;
    static constexpr int MaxRightRotationCount = 3;

    static constexpr float DrinkDuration = 3;
    static constexpr float MixColorDuration = 1;
    static constexpr float DurationToNextGame = 3;
};

/// The cup's body: what a lid or a straw lands on, and what a finger takes hold of to shake.
inline constexpr engine::Layer kCupLayer("Cup");

}  // namespace BubbleTeaGame
