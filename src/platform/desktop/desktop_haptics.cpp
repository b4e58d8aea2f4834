/*
 * Records each preset in the journal by name.
 */
#include "platform/desktop/desktop_haptics.h"

#include <array>

#include "engine/base/journal.h"

namespace platform::desktop {

void DesktopHaptics::Play(HapticPreset preset) {
    // Indexed by the preset's number, so the order must match HapticPreset. A number past the end
    // is not recorded.
    static constexpr std::array kNames{"Selection",    "Success",     "Warning",     "Failure",   "LightImpact",
                                       "MediumImpact", "HeavyImpact", "RigidImpact", "SoftImpact"};
    if (const auto index = static_cast<std::size_t>(preset); index < kNames.size()) {
        engine::journal::Record("haptic", kNames[index]);
    }
}

}  // namespace platform::desktop
