#pragma once

#include "platform/haptics.h"

namespace platform::desktop {

/// A mouse cannot buzz: a haptic is only recorded.
class DesktopHaptics final : public Haptics {
public:
    void Play(HapticPreset preset) override;
};

}  // namespace platform::desktop
