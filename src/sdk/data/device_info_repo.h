// Facts about the application and the device, read once in a run. The texts are in lower case, but for the language.
// Safe from any thread after `Init`.
#pragma once

#include <string>

class VDeviceInfoRepo {
public:
    static void Init() { facts(); }

    static const std::string& PackageName() { return facts().packageName; }
    static const std::string& GameName() { return facts().gameName; }
    /// The servers know this game as a phone's.
    static std::string Platform() { return "android"; }
    static const std::string& AppVersion() { return facts().appVersion; }
    static std::string SdkCoreVersion() { return "2.2.4"; }
    static const std::string& DeviceName() { return facts().deviceName; }
    /// Found once for an installation, and stored from then on.
    static const std::string& DeviceId() { return facts().deviceId; }
    static const std::string& DeviceOs() { return facts().deviceOs; }
    static const std::string& DeviceModel() { return facts().deviceModel; }
    static int ScreenWidth() { return facts().screenWidth; }
    static int ScreenHeight() { return facts().screenHeight; }
    static float ScreenDpi() { return facts().screenDpi; }
    static const std::string& DeviceGpu() { return facts().deviceGpu; }
    static const std::string& DeviceCpu() { return facts().deviceCpu; }
    static const std::string& Language() { return facts().language; }

private:
    struct Facts {
        Facts();

        std::string packageName, gameName, appVersion, deviceName, deviceId, deviceOs, deviceModel;
        int screenWidth, screenHeight;
        float screenDpi;
        std::string deviceGpu, deviceCpu, language;
    };

    static const Facts& facts();
};
