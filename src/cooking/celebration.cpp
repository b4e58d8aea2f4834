/*
 * Starts and stops the effects around a finished dish, and brings in the button that leads on from
 * it. HideCelebration takes back what StartCelebration began, whether or not the pop-in has ended.
 */
#include "cooking/celebration.h"

#include "core/ui/motion.h"
#include "engine/particles/particles.h"
#include "engine/ui/button.h"
#include "framework/audio/audio_manager.h"

namespace Cooking {

void Celebration::StartCelebration() {
    motion::PopUp(_completeImage);
    _confetti->node().SetActive(true);
    _confetti->Play();
    motion::StartGlow(_glowEffect);
    AudioManager::Instance().PlaySound(ESound::complete);
}

void Celebration::HideCelebration() {
    _confetti->node().SetActive(false);
    // A pop-in that is still running would go on scaling the picture after the zero below.
    tween::Kill(_completeImage);
    _completeImage->SetScale(0);
    StopGlowEffect();
}

void Celebration::StopGlowEffect() {
    motion::StopGlow(_glowEffect);
}

void Celebration::OfferButton(Button& wayOn, float delay) {
    const Ref<Node> button = wayOn.node().SetActive(true);
    motion::PopUp(button).SetDelay(delay).OnComplete([button] { motion::StartPulse(button); });
}

}  // namespace Cooking
