/*
 * Derives a stable advertising id from the device's identifier, reversed and brought to 32
 * characters.
 */
#include "platform/desktop/desktop_advertising.h"

#include "platform/device.h"
#include "platform/services.h"

namespace platform::desktop {

std::optional<std::string> DesktopAdvertising::Id() const {
    if (!ServiceFlag("advertising_id")) return std::nullopt;
    constexpr std::size_t kDigits = 32;
    std::string id(device().uniqueIdentifier.rbegin(), device().uniqueIdentifier.rend());
    id.resize(kDigits, '0');
    // Each position counts the dashes already inserted, giving groups of 8, 4, 4, 4 and 12.
    for (const int dash : {8, 13, 18, 23}) id.insert(id.begin() + dash, '-');
    return id;
}

}  // namespace platform::desktop
