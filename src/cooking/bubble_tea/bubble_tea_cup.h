// The drink. It is put together in the kitchen, stands on show when it is finished, and is drunk on stream for as
// long as the tip of its straw is held at the mouth.
#pragma once

#include "cooking/bubble_tea/cup.h"
#include "cooking/bubble_tea/parts.h"
#include "cooking/draggable.h"

namespace BubbleTeaGame {

class BubbleTeaCup : public Component, public IDraggable {
public:
    // Set by the scene.
    /// What the finger takes hold of on stream.
    Ref<Collider> _collider;
    /// Off while it is being made, so that the tea can be poured in between its parts.
    Ref<SortingGroup> _sortingGroup;

    Ref<Cup> CurrentCup() const { return _currentCup; }
    Ref<Lid> CurrentLid() const { return _currentLid; }
    Ref<Topping> CurrentTopping() const { return _currentTopping; }
    Ref<Straw> CurrentStraw() const { return _currentStraw; }
    Ref<Label> CurrentLabel() const { return _currentLabel; }
    const std::vector<Ref<Bubble>>& Bubbles() const { return _bubbleList; }

    // In the kitchen.

    void SetCup(Ref<Cup> cup) { _currentCup = cup; }
    void SetLid(Ref<Lid> lid) { _currentLid = lid; }
    void SetTopping(Ref<Topping> topping) { _currentTopping = topping; }
    void SetStraw(Ref<Straw> straw);
    void SetLabel(Ref<Label> label) { _currentLabel = label; }
    void AddBubble(Ref<Bubble> bubble) { _bubbleList.push_back(bubble); }

    void SetActiveBubbleColliders(bool active);
    void SetBubbleDropped(bool dropped);
    /// Rattles the last few pearls.
    void BubbleVibrating();
    void SetDefaultRotation();

    void StopCompletedAnim();

    // On stream.

    BubbleTeaCup& SetEnableCollider(bool enabled);
    /// Makes it ready to be drunk, once.
    BubbleTeaCup& RegisterDrink(Action onResumeDrink, Action onPauseDrink, const Action& onCompleted);
    void PauseDrink();
    void ResumeDrink();
    /// Puts it back, looking full.
    void Refresh();
    bool IsEmptyTeaInCup() const { return !_currentCup || _currentCup->IsEmptyTeaInCup(); }

    void OnMouseDownHandle() override;
    void OnMouseUpHandle() override;
    void OnMouseDragHandle(Vec2 targetPosition) override;

    void Enabled() override;
    void Started() override;
    void Disabled() override;

private:
    void OnGameCompletedCallback();
    void RemoveComponents();
    void PrepareToSwallowBubbles();

    Ref<Cup> _currentCup;
    Ref<Lid> _currentLid;
    Ref<Topping> _currentTopping;
    Ref<Straw> _currentStraw;
    Ref<Label> _currentLabel;
    std::vector<Ref<Bubble>> _bubbleList;

    // Both play only while the straw is at the mouth.
    Sequence _despawnSequence;
    Tween _drinkTween;

    FingerGrip _grip;
    bool _isDrinking = true;
    Action OnResumeDrink;
    Action OnPauseDrink;
};

}  // namespace BubbleTeaGame
