// An arrow that sweeps to and fro along a row of multipliers.
#pragma once

#include "framework/prelude.h"

namespace Livestream {

/// On each slot of the row.
class MultipleReward : public Component {
public:
    // Set by the scene.
    int MultipleTime = 1;
};

class RewardMover : public Component {
public:
    /// How far the arrow goes to either side.
    static constexpr float kReach = 355;

    // Set by the scene.
    float _duration = 1.5f;
    Ref<Node> _arrow;
    std::vector<Ref<Node>> _items;

    /// Another slot has become the nearest.
    Event<Ref<Node>> OnItemChange;

    void StartMoveArrow();
    void StopMoveArrow() { tween::Kill(_arrow); }

    /// The slot nearest to the arrow; of two, the earlier.
    Ref<Node> GetMinDistanceItem() const;
    static void ScaleUp(Ref<Node> item);
    static void ScaleDown(Ref<Node> item);

private:
    void FollowArrow();

    Ref<Node> _currentItem;
};

}  // namespace Livestream
