/*
 * Holds the parts that the steps add, then lets the finished drink be consumed by dragging. When
 * the game completes, the cup drops its colliders, is kept across scenes and goes on show. For the
 * stream, RegisterDrink prepares two paused animations, one that lowers the tea and one that
 * removes the pearls. Dragging the straw's tip to the mouth plays both, and moving it away or
 * letting go pauses them.
 */
#include "cooking/bubble_tea/bubble_tea_cup.h"

#include <algorithm>

#include "cooking/bubble_tea/bubble_tea_controller.h"
#include "cooking/bubble_tea/bubble_tea_game_config.h"
#include "cooking/trophy.h"
#include "core/flow/game_config.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/render/sorting_group.h"

namespace BubbleTeaGame {

void BubbleTeaCup::Enabled() {
    // The event is static and outlives the cup, so Disabled has to undo this.
    BubbleTeaController::OnGameCompleted.Subscribe(this, &BubbleTeaCup::OnGameCompletedCallback);
}

void BubbleTeaCup::Started() {
    _sortingGroup->SetEnabled(false);
}

void BubbleTeaCup::Disabled() {
    BubbleTeaController::OnGameCompleted.Unsubscribe(this);
}

// Accepts an empty reference, which takes the straw away. A new straw has its running tweens
// stopped, or they could turn it again after it is set upright.
void BubbleTeaCup::SetStraw(Ref<Straw> straw) {
    _currentStraw = straw;
    if (!straw) return;
    tween::Kill(straw->node());
    straw->node().SetRotation(0);
}

void BubbleTeaCup::SetActiveBubbleColliders(bool active) {
    for (const Ref<Bubble>& bubble : _bubbleList) bubble->SetActiveCollider(active);
}

void BubbleTeaCup::SetBubbleDropped(bool dropped) {
    for (const Ref<Bubble>& bubble : _bubbleList) bubble->SetIsDropped(dropped);
}

void BubbleTeaCup::BubbleVibrating() {
    const int count = static_cast<int>(_bubbleList.size());
    // The outer min keeps the first index from falling below zero. With 8 pearls and a draw of 3,
    // those at 5, 6 and 7 rattle, which are the last ones added.
    const int rattled = std::min(count, Random::Int(1, std::min(count, 5)));
    for (int i = count - rattled; i < count; ++i) _bubbleList[i]->Vibrating();
}

void BubbleTeaCup::SetDefaultRotation() {
    // A tilt that is still on its way would turn it again.
    tween::Kill(node());
    node().SetWorldRotation(0);
}

void BubbleTeaCup::OnGameCompletedCallback() {
    _sortingGroup->SetEnabled(true);
    RemoveComponents();
    node().KeepAcrossScenes().SetWorldPosition({node().worldPosition().x, -0.5f});
    trophy::Present(node(), {.pause = 0.5f, .scale = 0.65f});
}

// Cup, lid, straw and topping must all be in place by now. The label is left as it is.
void BubbleTeaCup::RemoveComponents() {
    for (const Ref<Bubble>& bubble : _bubbleList) bubble->RemoveCollider();
    _currentCup->RemoveCollider();
    _currentLid->RemoveCollider();
    _currentStraw->RemoveCollider();
    _currentTopping->RemoveCollider();
}

void BubbleTeaCup::StopCompletedAnim() {
    trophy::Withdraw(node());
}

BubbleTeaCup& BubbleTeaCup::SetEnableCollider(bool enabled) {
    _collider->SetEnabled(enabled);
    return *this;
}

BubbleTeaCup& BubbleTeaCup::RegisterDrink(Action onResumeDrink, Action onPauseDrink, const Action& onCompleted) {
    OnResumeDrink = std::move(onResumeDrink);
    OnPauseDrink = std::move(onPauseDrink);
    if (_currentCup) {
        // Runs when the tea reaches level 0: the cup goes back to its place and can't be grabbed
        // before the caller hears of it.
        const auto drunk = [this, onCompleted] {
            node().SetLocalPosition(Vec2(0));
            SetEnableCollider(false);
            Run(onCompleted);
        };
        // Starts from the present level and waits, paused, for the straw to reach the mouth.
        // Without a cup there is no such tween, and onCompleted is not called.
        _drinkTween = _currentCup->FillTea(0, BubbleTeaGameConfig::DrinkDuration, drunk).Pause();
    }
    PrepareToSwallowBubbles();
    return *this;
}

void BubbleTeaCup::PrepareToSwallowBubbles() {
    _despawnSequence.Kill();
    _despawnSequence = Sequence(this);
    for (const Ref<Bubble>& bubble : _bubbleList) {
        _despawnSequence.AppendCallback([this, bubble] {
            // Off the list before it is destroyed, so that the emptiness tests count only the
            // pearls that are left.
            std::erase(_bubbleList, bubble);
            bubble->node().Destroy();
        });
        // The size is read while the sequence is built, so the gaps are equal. Ten pearls give 3 *
        // 0.5 / 10 = 0.15 seconds each, and the last goes at 1.35, before the tea is half drunk.
        _despawnSequence.AppendInterval(BubbleTeaGameConfig::DrinkDuration * 0.5f / _bubbleList.size());
    }
    _despawnSequence.Pause();
}

void BubbleTeaCup::PauseDrink() {
    _drinkTween.Pause();
    if (_bubbleList.empty()) _despawnSequence.Kill();
    _despawnSequence.Pause();
}

void BubbleTeaCup::ResumeDrink() {
    _drinkTween.Play();
    if (_bubbleList.empty()) _despawnSequence.Kill();
    _despawnSequence.Play();
}

void BubbleTeaCup::Refresh() {
    // Filling kills the tweens on the tea's mask, the drink's own among them, so RegisterDrink is
    // needed before the next drink.
    _currentCup->FillTea(9, 0);
    OnMouseUpHandle();
}

void BubbleTeaCup::OnMouseDownHandle() {
    _grip.Take(node());
}

void BubbleTeaCup::OnMouseDragHandle(Vec2 targetPosition) {
    _grip.Carry(node());
    const float distance = glm::distance(_currentStraw->Tip->worldPosition(), targetPosition);
    const bool atMouth = distance < GameConfig::MinDistanceBubbleToMouth;
    // Drags come in a stream, so only a change between at the mouth and away from it goes further.
    if (atMouth == _isDrinking) return;

    _isDrinking = atMouth;
    if (atMouth) {
        Run(OnResumeDrink);
        ResumeDrink();
    } else if (!IsEmptyTeaInCup()) {
        PauseDrink();
        Run(OnPauseDrink);
    }
}

void BubbleTeaCup::OnMouseUpHandle() {
    node().SetLocalPosition(Vec2(0));
    _isDrinking = false;
    // Letting go pauses and reports it whether or not the straw was at the mouth.
    PauseDrink();
    Run(OnPauseDrink);
}

}  // namespace BubbleTeaGame
