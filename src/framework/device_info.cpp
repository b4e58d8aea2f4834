/*
 * Answers questions about the screen's shape, the network and the device's identity by asking the
 * camera and the platform. The identifier alone is kept between calls, in memory and in the
 * preferences.
 */
#include "framework/device_info.h"

#include <algorithm>

#include "engine/base/static.h"
#include "engine/scene/camera.h"
#include "engine/storage/preferences.h"
#include "framework/frame_work_utility.h"
#include "platform/device.h"
#include "platform/links.h"
#include "platform/network.h"

namespace Framework::DeviceInfo {
namespace {

constexpr auto kUdidKey = "didu";

Static<std::string> deviceUDID;

}  // namespace

float Aspect() {
    const Vec2 screen = Camera::screenSize();
    return std::max(screen.x, screen.y) / std::min(screen.x, screen.y);
}

bool IsTallPhone() {
    return Aspect() >= 2;
}
bool IsIpad() {
    // 4:3 passes at 1.333, while 16:9, about 1.778, just misses.
    return Aspect() <= 1.775f;
}
bool HasInternet() {
    return platform::network().reachable();
}

std::vector<std::string> GetLocalIPAddress() {
    return platform::network().LocalAddresses();
}

std::string GetUDID() {
    if (deviceUDID->empty()) *deviceUDID = Preferences::GetString(kUdidKey);
    // Reached with nothing in memory or in the preferences; only then is the platform's identifier
    // taken and stored.
    if (deviceUDID->empty()) {
        *deviceUDID = platform::device().uniqueIdentifier;
        Preferences::SetString(kUdidKey, *deviceUDID);
    }
    return *deviceUDID;
}

void OpenDeviceWifiSetting() {
    try {
        platform::links().OpenSettings(platform::kWifiSettings);
    } catch (const std::exception& exception) {
        // A failure to open the settings is logged and does not reach the caller.
        FrameWorkUtility::Log(exception);
    }
}

}  // namespace Framework::DeviceInfo
