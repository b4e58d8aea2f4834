/*
 * Plays the feedback for a press: the three variants share one click sound, and the two taps add
 * haptics that differ only in strength.
 */
#include "core/ui/feedback.h"

#include "framework/audio/audio_manager.h"
#include "framework/vibration_manager.h"

namespace feedback {

using Framework::VibrationManager;

void Click() {
    AudioManager::Instance().PlaySound(ESound::click);
}

void Tap() {
    Click();
    VibrationManager::Instance().Haptic(VibrationManager::EHapticType::LightImpact);
}

void FirmTap() {
    Click();
    VibrationManager::Instance().Haptic(VibrationManager::EHapticType::MediumImpact);
}

}  // namespace feedback
