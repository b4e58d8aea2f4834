/*
 * Counts a wait down once a frame, raising the time left and then the end.
 */
#include "home/bonus/bonus_controller.h"

#include "core/services/service_locator.h"
#include "engine/base/time.h"

BonusController& BonusController::Current() {
    return ServiceLocator::Global().Get<BonusController>();
}

void BonusController::Created() {
    ServiceLocator::Global().Register<BonusController>(*this);
}

void BonusController::StartCountdown(float minutes) {
    // Two loops would both subtract from _totalTime, and the wait would run at double speed.
    StopAllRoutines();
    _isCountingDown = true;
    _totalTime = minutes * 60;
    CountDown();
}

Routine BonusController::CountDown() {
    while (_totalTime > 0) {
        _totalTime -= Time::delta();
        const int seconds = static_cast<int>(_totalTime);
        // 75.5 seconds left is cut to 75 and raised as 1 and 15.
        if (_totalTime > 0) OnTimeRemainingChanged.Raise(seconds / 60, seconds % 60);
        co_await NextFrame();
    }
    // Cleared first, so listeners to OnTimeUp find it no longer counting.
    _isCountingDown = false;
    OnTimeUp.Raise();
}

void BonusController::AppQuit() {
    _totalTime = 0;
    _isCountingDown = false;
}
