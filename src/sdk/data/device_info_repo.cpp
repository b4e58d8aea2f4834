/*
 * Fills `Facts` from the platform layer and hands it out through `VSingleton`, so that the
 * header's getters share one set of values. The device id takes a longer way: it comes from the
 * data pool, and the functions below work one out only if none is stored there.
 */
#include "sdk/data/device_info_repo.h"

#include "engine/scene/camera.h"
#include "platform/advertising.h"
#include "platform/device.h"
#include "sdk/data/data_pool.h"
#include "sdk/util/text.h"

using namespace sdk;
using platform::Application;
using platform::device;

namespace {

// "Unknown" is turned down by name, in any case, since its seven letters would pass the length
// test.
bool IsValidId(const std::string& id) {
    return id.size() >= 4 && ToLower(id) != "unknown";
}

// Equal for devices that agree in all four texts, so `GetDeviceId` falls back on it last.
std::string CreateUniqueString() {
    return Sha1Hex(device().model + device().type + device().graphicsName + device().graphicsType);
}

std::string GetDeviceId() {
    if (IsValidId(device().secureId)) return device().secureId;
    if (const auto id = platform::advertising().Id(); id && IsValidId(*id)) return *id;
    // Forty digits, so always valid.
    return CreateUniqueString();
}

}  // namespace

VDeviceInfoRepo::Facts::Facts()
    : packageName(ToLower(Application::kIdentifier)),
      gameName(ToLower(Application::kProductName)),
      appVersion(ToLower(Application::version())),
      deviceName(ToLower(device().name)),
      deviceId(*VDataPool::Instance().ComputeIfAbsent<std::string>("VDeviceInfoRepo_Device_Id", GetDeviceId).second),
      deviceOs(ToLower(device().operatingSystem)),
      deviceModel(ToLower(device().model)),
      screenWidth(static_cast<int>(engine::Camera::screenSize().x)),
      screenHeight(static_cast<int>(engine::Camera::screenSize().y)),
      screenDpi(device().screenDpi),
      deviceGpu(ToLower(device().graphicsName)),
      deviceCpu(ToLower(device().processor)),
      language(device().language) {}

const VDeviceInfoRepo::Facts& VDeviceInfoRepo::facts() {
    return VSingleton<Facts>::Instance();
}
