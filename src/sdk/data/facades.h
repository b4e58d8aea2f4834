// The repositories' most wanted values, under the names by which a game knows them.
#pragma once

#include "sdk/data/device_info_repo.h"
#include "sdk/data/player_info_repo.h"

// The private bases keep the repositories' other members out of a game's reach: a value becomes
// public here only through a `using` line or a forwarding method.
class VDeviceInfo : VDeviceInfoRepo, sdk::VPlayerInfoRepo {
public:
    // The package name in lower case, as `Facts` keeps it.
    static const std::string& GameId() { return PackageName(); }

    using VDeviceInfoRepo::AppVersion;
    using VDeviceInfoRepo::DeviceId;
    using VDeviceInfoRepo::DeviceName;
    using VDeviceInfoRepo::GameName;
    using VDeviceInfoRepo::Platform;
    using VDeviceInfoRepo::SdkCoreVersion;
    using VPlayerInfoRepo::FirstLogInDateTime;
    using VPlayerInfoRepo::FirstLogInMillis;
};

class PlayerParams : sdk::VPlayerInfoRepo {
public:
    static int InterstitialAdCount() { return Ad::AdCountOf(AdType::Interstitial); }
    // Overwrites the same entry that `IncrementAdCount` adds to, so counting goes on from `count`:
    // after 10, the next ad makes 11.
    static void SetInterstitialAdCount(int count) { Ad::SetAdCountOf(AdType::Interstitial, count); }
    static int RewardAdCount() { return Ad::AdCountOf(AdType::Reward); }
    static void SetRewardAdCount(int count) { Ad::SetAdCountOf(AdType::Reward, count); }

    using VPlayerInfoRepo::AbTestingValue;
    using VPlayerInfoRepo::AbTestingVariable;
    using VPlayerInfoRepo::AccountID;
    using VPlayerInfoRepo::FirstLoginDate;
    using VPlayerInfoRepo::MaxPassedLevel;
    using VPlayerInfoRepo::SessionId;
    using VPlayerInfoRepo::SetAccountID;
    using VPlayerInfoRepo::SetMaxPassedLevel;
};
