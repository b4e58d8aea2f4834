// Facts about the device and this build.
#pragma once

#include <string>
#include <vector>

namespace Framework::DeviceInfo {

inline constexpr bool IsAndroid = true;
inline constexpr bool IsIOS = false;
inline constexpr bool IsWebGL = false;
inline constexpr bool IsDevelopment = false;
inline constexpr bool IsNoAds = false;
inline constexpr bool IsTestIAP = false;
inline constexpr bool IsNoTracking = false;

/// The screen's long side over its short side.
float Aspect();
bool IsTallPhone();
bool IsIpad();

bool HasInternet();
std::vector<std::string> GetLocalIPAddress();
/// Stored when it is first asked for, so it stays the same even if the device's own identifier changes.
std::string GetUDID();
void OpenDeviceWifiSetting();

}  // namespace Framework::DeviceInfo
