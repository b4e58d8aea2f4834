/*
 * Swings the arrow between two ends without stopping and, on each update of that tween, enlarges
 * the nearest slot and announces a change.
 */
#include "livestream/reward/reward_mover.h"

#include <algorithm>

#include "engine/tween/shortcuts.h"

namespace Livestream {

void RewardMover::StartMoveArrow() {
    StopMoveArrow();
    // The arrow starts at the left end, so the yoyo covers the whole way from -355 to 355.
    _arrow->SetAnchoredPosition({-kReach, _arrow->anchoredPosition().y});
    tween::MoveAnchoredX(_arrow, kReach, _duration)
        .SetEase(Ease::InOutQuad)
        .SetLoops(Tween::kForever, LoopType::Yoyo)
        .OnUpdate([this] { FollowArrow(); });
}

void RewardMover::FollowArrow() {
    const Ref<Node> nearest = GetMinDistanceItem();
    if (nearest == _currentItem) return;
    ScaleDown(_currentItem);
    _currentItem = nearest;
    OnItemChange.Raise(nearest);
    ScaleUp(nearest);
}

Ref<Node> RewardMover::GetMinDistanceItem() const {
    const Vec2 arrow = _arrow->worldPosition();
    // The row must hold at least one slot, because the minimum of an empty range is undefined.
    return std::ranges::min(_items, {},
                            [arrow](Ref<Node> item) { return glm::distance(item->worldPosition(), arrow); });
}

void RewardMover::ScaleUp(Ref<Node> item) {
    if (item) item->SetScale({1, 1.2f});
}

void RewardMover::ScaleDown(Ref<Node> item) {
    if (item) item->SetScale(1);
}

}  // namespace Livestream
