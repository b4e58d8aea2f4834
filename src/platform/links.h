#pragma once

#include <string>

#include "platform/facility.h"

namespace platform {

inline constexpr auto kWifiSettings = "android.settings.WIFI_SETTINGS";
/// With an application's identifier after it.
inline constexpr auto kStorePage = "market://details?id=";

/// The ways out of the game.
class Links {
public:
    virtual ~Links() = default;

    virtual void OpenUrl(const std::string& url) = 0;
    /// Opens one of the system's settings screens, such as `kWifiSettings`.
    virtual void OpenSettings(const std::string& action) = 0;
};

inline Links& links() {
    return Get<Links>();
}

}  // namespace platform
