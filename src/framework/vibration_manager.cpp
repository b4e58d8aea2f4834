/*
 * Reads and writes one on/off switch in either of two stores, and plays a haptic only while it is
 * on.
 */
#include "framework/vibration_manager.h"

#include "core/save/data_user.h"
#include "engine/storage/preferences.h"
#include "platform/haptics.h"

namespace Framework {
namespace {

constexpr auto kSwitchKey = "VibrationManager";

}  // namespace

bool VibrationManager::IsVibrationOn() const {
    // A preference that was never set counts as on.
    return IsPreferenceSave ? Preferences::GetInt(kSwitchKey, 1) == 1 : DataUser::Current().HasVibration();
}

void VibrationManager::SetVibrationOn(bool on) {
    if (IsPreferenceSave) {
        Preferences::SetInt(kSwitchKey, on ? 1 : 0);
    } else {
        DataUser::Current().SetVibration(on);
    }
}

void VibrationManager::Haptic(EHapticType type) const {
    // The cast keeps the number, so both enums must stay in step.
    if (IsVibrationOn()) platform::haptics().Play(static_cast<platform::HapticPreset>(type));
}

}  // namespace Framework
