#include "scenes/loading/services.h"

#include "ads/app_open_ad_manager.h"
#include "ads/google_mobile_ads_manager.h"
#include "ads/ironsource_ads_manager.h"
#include "ads/remote_config_control.h"
#include "cooking/order/in_game_mission.h"
#include "core/pool/pool_manager.h"
#include "core/progress/daily_mission_manager.h"
#include "core/progress/profile_manager.h"
#include "core/services/service_locator.h"
#include "engine/audio/audio_source.h"
#include "engine/pool/node_pool.h"
#include "framework/audio/audio_manager.h"
#include "framework/ddol.h"
#include "framework/internet_checker.h"
#include "framework/vibration_manager.h"
#include "home/bonus/bonus_controller.h"
#include "home/settings/saved_mutes.h"
#include "scenes/common/interface.h"
#include "scenes/home/home_parts.h"
#include "scenes/kitchen/strip.h"
#include "scenes/livestream/reward_popups.h"
#include "sdk/vantor_sdk.h"

namespace scenes {
namespace {

/// A service on a node that is named after it.
template <class T>
T& Service(Node& services) {
    return services.AddChild(std::string(ShortTypeName(typeid(T)))).Add<T>();
}

template <class Key>
std::vector<std::string> Clips(std::string_view folder, Key last) {
    std::vector<std::string> clips;
    for (int key = 1; key <= static_cast<int>(last); ++key) {
        clips.push_back(fmt::format("audio/{}/{}.ogg", folder, Framework::NameOf(static_cast<Key>(key))));
    }
    return clips;
}

template <class Channel>
Template ChannelTemplate() {
    return {"Channel", [](Node& channel) { channel.Add<Channel>().Source = channel.Add<AudioSource>(); }};
}

void BuildAudio(Node& services) {
    auto& audio = Service<AudioManager>(services);
    audio._musicClipList = Clips("music", EMusic::bgm_4);
    audio._soundClipList = Clips("sounds", ESound::drop_straw);
    audio._musicChannelPrefab = ChannelTemplate<Framework::MusicChannel>();
    audio._soundChannelPrefab = ChannelTemplate<Framework::SoundChannel>();
}

void BuildPools(Node& services) {
    auto& pools = Service<PoolManager>(services);
    pools.poolDestroy = pools.node().AddChild("poolDestroy").Add<NodePool>();
    pools.poolDontDestroy = pools.node().AddChild("poolDontDestroy").Add<NodePool>();
    pools.poolAsset.poolDataList = {
        {PoolType::CategoryItem, CategoryItemTemplate()}, {PoolType::OptionItem, OptionItemTemplate()},
        {PoolType::ItemGift, ItemGiftTemplate()},         {PoolType::Coin, CoinTemplate()},
        {PoolType::BubbleTeaItemUI, ItemUITemplate()},
    };
}

void BuildAds(Node& services) {
    Service<RemoteConfigControl>(services);
    Service<IronsourceAdsManager>(services);
    Service<GoogleMobileAdsManager>(services);
    Service<AppOpenAdManager>(services);
}

}  // namespace

void BuildServices(Node& root, ESaveType saveType) {
    Node& services = root.AddChild("Services");
    services.Add<DDOL>();
    Service<ServiceLocatorGlobal>(services);
    BuildData(services, saveType);
    Service<ProfileManager>(services);
    Service<DailyMissionManager>(services);
    Service<InGameMission>(services);
    Service<BonusController>(services);

    BuildAudio(services);
    Service<SavedMutes>(services);
    Service<Framework::VibrationManager>(services);
    Service<Framework::InternetChecker>(services);
    BuildPools(services);
    BuildSceneLoader(services);
    BuildGameSession(services);

    Service<VantorSDK>(services);
    BuildAds(services);
}

}  // namespace scenes
