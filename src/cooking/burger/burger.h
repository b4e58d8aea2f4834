// The burger: the steps stack its ingredients under this node, and the streamer eats it bite by bite.
#pragma once

#include "cooking/draggable.h"

namespace BurgerGame {

class Burger : public Component, public IDraggable {
public:
    // Set by the scene.
    /// Off until the stream enables it.
    Ref<Collider> _collider;
    /// One for each bite, in order. An active mask takes its piece out.
    std::vector<Ref<Node>> _maskList;

    Burger& RegisterEatBurger(Action onEating, Action onEatingComplete);
    Burger& SetEnableCollider(bool enabled);

    void OnMouseDownHandle() override { _grip.Take(node()); }
    void OnMouseUpHandle() override { node().SetLocalPosition(Vec2(0)); }
    void OnMouseDragHandle(Vec2 targetPosition) override;

    /// Takes a bite, if there is one left.
    void EatingBurger();
    /// Makes it whole again, and puts it back.
    void Refresh();
    void SetMask(int index, bool active) { _maskList.at(index)->SetActive(active); }
    void StopCompletedAnim();

    void Created() override;

private:
    void BurgerControllerOnGameCompleted();

    int _currentMaskIndex = 0;
    FingerGrip _grip;
    double _targetTimeEating = 0;
    Action _onEatingTrigger;
    Action _onEatingCompleted;
};

}  // namespace BurgerGame
