/*
 * Shows the finished burger as a trophy, then lets it be dragged to a mouth and eaten. A drag that
 * gets close enough calls EatingBurger, which activates the next mask and runs the registered
 * callbacks. _currentMaskIndex holds the progress until Refresh sets it back.
 */
#include "cooking/burger/burger.h"

#include "cooking/burger/burger_controller.h"
#include "cooking/trophy.h"
#include "engine/base/console.h"
#include "engine/base/time.h"
#include "engine/physics/collider.h"

namespace BurgerGame {

void Burger::Created() {
    BurgerController::OnGameCompleted.Subscribe(this, &Burger::BurgerControllerOnGameCompleted);
}

void Burger::BurgerControllerOnGameCompleted() {
    // The burger is handed on to the next scene, so it must outlive this one.
    node().KeepAcrossScenes();
    trophy::Present(node());
}

void Burger::StopCompletedAnim() {
    trophy::Withdraw(node());
}

Burger& Burger::RegisterEatBurger(Action onEating, Action onEatingComplete) {
    _onEatingTrigger = std::move(onEating);
    _onEatingCompleted = std::move(onEatingComplete);
    return *this;
}

Burger& Burger::SetEnableCollider(bool enabled) {
    _collider->SetEnabled(enabled);
    return *this;
}

void Burger::OnMouseDragHandle(Vec2 targetPosition) {
    constexpr double kSecondsPerBite = 0.3;
    _grip.Carry(node());
    const bool atMouth = glm::distance(node().worldPosition(), targetPosition) < GameConfig::MinDistanceBurgerToMouth;
    // Holding it at the mouth bites at intervals, not on every frame: after a bite at 10.0 the
    // next comes on the first drag update past 10.3.
    if (!atMouth || Time::now() <= _targetTimeEating) return;
    _targetTimeEating = Time::now() + kSecondsPerBite;
    EatingBurger();
}

void Burger::EatingBurger() {
    // With three masks, bites use 0, 1 and 2; the third also runs the completion callback and a
    // fourth does nothing. An empty list returns here, so neither callback runs.
    if (_currentMaskIndex >= std::ssize(_maskList)) return;
    Run(_onEatingTrigger);
    SetMask(_currentMaskIndex++, true);
    if (_currentMaskIndex < std::ssize(_maskList)) return;
    Run(_onEatingCompleted);
    console::Log("Burger is eaten");
}

void Burger::Refresh() {
    _currentMaskIndex = 0;
    for (const auto& mask : _maskList) mask->SetActive(false);
    OnMouseUpHandle();
}

}  // namespace BurgerGame
