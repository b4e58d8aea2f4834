// Facts about the application and the machine that it runs on. The screen's size is `engine::Camera::screenSize()`.
#pragma once

#include <string>

#include "platform/facility.h"

namespace platform {

struct Application {
    static constexpr auto kIdentifier = "games.snackcast";
    static constexpr auto kProductName = "Snackcast";
    static const char* version();
};

struct Device {
    /// The same in every run on this machine.
    std::string uniqueIdentifier;
    /// The system's own id for the device, where it has one: the secure setting "android_id".
    std::string secureId;
    std::string name;
    std::string model;
    /// "Desktop" or "Handheld".
    std::string type;
    std::string operatingSystem;
    std::string processor;
    std::string graphicsName;
    std::string graphicsType;
    /// The system language by its English name: "English", "Vietnamese", or "Unknown".
    std::string language;
    float screenDpi = 0;
};

inline const Device& device() {
    return Get<Device>();
}

}  // namespace platform
