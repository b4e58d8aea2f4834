#pragma once

#include "core/services/mono_singleton.h"

namespace Framework {

/// Haptic taps, behind the player's vibration switch.
class VibrationManager : public MonoSingleton<VibrationManager> {
public:
    /// Numbered as the device numbers its presets; `None` is no preset.
    enum class EHapticType {
        Selection,
        Success,
        Warning,
        Failure,
        LightImpact,
        MediumImpact,
        HeavyImpact,
        RigidImpact,
        SoftImpact,
        None,
    };

    /// Whether the switch is kept in a preference of its own, not in the player record.
    bool IsPreferenceSave = false;

    bool IsVibrationOn() const;
    void SetVibrationOn(bool on);
    void Haptic(EHapticType type) const;
};

}  // namespace Framework
