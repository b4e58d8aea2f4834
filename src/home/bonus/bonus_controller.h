#pragma once

#include "framework/prelude.h"

/// The wait between two bonuses. It runs on through scene changes, and is not saved.
class BonusController : public Component {
public:
    /// Whole minutes and seconds, in every frame that has time left.
    Event<int, int> OnTimeRemainingChanged;
    Event<> OnTimeUp;

    /// The one in the global registry.
    static BonusController& Current();

    bool IsCountingDown() const { return _isCountingDown; }
    /// Takes the place of a countdown under way.
    void StartCountdown(float minutes);

    void Created() override;
    void AppQuit() override;

private:
    Routine CountDown();

    float _totalTime = 0;
    bool _isCountingDown = false;
};
