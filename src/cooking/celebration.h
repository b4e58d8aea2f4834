// The fanfare around a finished dish, for the screen or popup that shows one off.
#pragma once

#include "framework/prelude.h"

namespace Cooking {

class Celebration {
public:
    // Set by the scene.
    Ref<Node> _completeImage;
    Ref<Node> _glowEffect;
    Ref<Particles> _confetti;

protected:
    /// The picture pops in, the glow turns and the confetti falls, to a flourish.
    void StartCelebration();
    void HideCelebration();
    void StopGlowEffect();
    /// The way on is out of sight for `delay` seconds, and then pops in and pulses.
    static void OfferButton(Button& wayOn, float delay);
};

}  // namespace Cooking
