#pragma once

#include "platform/facility.h"

namespace platform {

enum class HapticPreset {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact
};

/// Taps that the player feels.
class Haptics {
public:
    virtual ~Haptics() = default;

    /// A number that is no preset plays nothing.
    virtual void Play(HapticPreset preset) = 0;
};

inline Haptics& haptics() {
    return Get<Haptics>();
}

}  // namespace platform
