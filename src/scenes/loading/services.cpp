/*
 * Hangs one "Services" node under the given root and gives each service a child node of its own
 * with the service's component on it. BuildServices sets the order, and the helpers above it fill
 * in what a service needs beyond its mere presence: clip lists, pools, templates and references to
 * other services. BuildData, BuildSceneLoader and BuildGameSession add their parts to the same
 * node. References between services are set right here while building, so a service that is handed
 * to another has to be created first.
 */
#include "scenes/loading/services.h"

#include "ads/app_open_ad_manager.h"
#include "ads/firebase_manager.h"
#include "ads/google_mobile_ads_consent_controller.h"
#include "ads/google_mobile_ads_manager.h"
#include "ads/ironsource_ads_manager.h"
#include "ads/main_thread_dispatcher.h"
#include "ads/notification_manager.h"
#include "ads/remote_config_control.h"
#include "ads/reward_interstitial_manager.h"
#include "cooking/order/in_game_mission.h"
#include "core/pool/pool_manager.h"
#include "core/progress/daily_mission_manager.h"
#include "core/progress/profile_manager.h"
#include "core/services/service_locator.h"
#include "engine/audio/audio_source.h"
#include "engine/locale/locales.h"
#include "engine/pool/node_pool.h"
#include "framework/audio/audio_manager.h"
#include "framework/components/ddol.h"
#include "framework/components/litmit_fps.h"
#include "framework/internet_checker.h"
#include "framework/vibration_manager.h"
#include "home/bonus/bonus_controller.h"
#include "home/settings/saved_mutes.h"
#include "scenes/common/interface.h"
#include "scenes/home/home_parts.h"
#include "scenes/job/job_parts.h"
#include "scenes/kitchen/strip.h"
#include "scenes/livestream/reward_popups.h"
#include "sdk/vantor_sdk.h"

namespace scenes {
namespace {

/// A service on a node that is named after it.
template <class T>
T& Service(Node& services) {
    // The result is the component. Callers that need its node, as BuildPools does, go through
    // node().
    return services.AddChild(std::string(ShortTypeName(typeid(T)))).Add<T>();
}

// Lists one path for each enum value from 1 through last, inclusive, so value 0 gets no clip and
// value k lands at index k - 1. If last has the value 4, the list holds four paths. The values
// must run without gaps, and the names that NameOf gives must match the file names.
template <class Key>
std::vector<std::string> Clips(std::string_view folder, Key last) {
    std::vector<std::string> clips;
    for (int key = 1; key <= static_cast<int>(last); ++key) {
        clips.push_back(fmt::format("audio/{}/{}.ogg", folder, Framework::NameOf(static_cast<Key>(key))));
    }
    return clips;
}

// The right side of an assignment is evaluated first, so the AudioSource is already on the node
// when the Channel component is added.
template <class Channel>
Template ChannelTemplate() {
    return {"Channel", [](Node& channel) { channel.Add<Channel>().Source = channel.Add<AudioSource>(); }};
}

void BuildAudio(Node& services) {
    auto& audio = Service<AudioManager>(services);
    // Both lists stop at the enum value named here. A clip appended to the enum after it is left
    // out until this line names the new last value.
    audio._musicClipList = Clips("music", EMusic::bgm_4);
    audio._soundClipList = Clips("sounds", ESound::drop_straw);
    audio._musicChannelPrefab = ChannelTemplate<Framework::MusicChannel>();
    audio._soundChannelPrefab = ChannelTemplate<Framework::SoundChannel>();
}

void BuildPools(Node& services) {
    auto& pools = Service<PoolManager>(services);
    // The two pools hang under the PoolManager's own node, not directly under the services.
    pools.poolDestroy = pools.node().AddChild("poolDestroy").Add<NodePool>();
    pools.poolDontDestroy = pools.node().AddChild("poolDontDestroy").Add<NodePool>();
    pools.poolAsset.poolDataList = {
        {PoolType::QuestionItem, QuestionItemTemplate()}, {PoolType::AnswerMask, AnswerMaskTemplate()},
        {PoolType::CategoryItem, CategoryItemTemplate()}, {PoolType::OptionItem, OptionItemTemplate()},
        {PoolType::ItemGift, ItemGiftTemplate()},         {PoolType::Coin, CoinTemplate()},
        {PoolType::BubbleTeaItemUI, ItemUITemplate()},
    };
}

// The consent controller comes before RemoteConfigControl, which takes a reference to it. The app
// open and reward interstitial managers are siblings of GoogleMobileAdsManager in the tree, and it
// merely refers to them.
void BuildAds(Node& services) {
    Service<MainThreadDispatcher>(services);
    Service<FirebaseManager>(services);
    auto& consent = Service<GoogleMobileAdsConsentController>(services);
    Service<RemoteConfigControl>(services).googleMobileAdsConsent = consent;
    Service<IronsourceAdsManager>(services);
    auto& mobileAds = Service<GoogleMobileAdsManager>(services);
    mobileAds._appOpenAdManager = Service<AppOpenAdManager>(services);
    mobileAds._rewardInterstitialManager = Service<RewardInterstitialManager>(services);
}

void BuildReminders(Node& services) {
    auto& reminders = Service<NotificationManager>(services);
    // The texts come from the locale keys, so their number follows the locale data and has no tie
    // to the six channels below.
    for (const std::string& key : Locales::Keys("reminders")) reminders.contents.emplace_back(key);
    // The channels share their description and icons and differ only in type, id and shown name.
    const auto add = [&reminders](NotiType type, const char* id, const char* name) {
        reminders.data.dataList.push_back({.channelID = id,
                                           .channelName = name,
                                           .channelDes = "Reminders to go live",
                                           .smallIconName = "ui/cup",
                                           .largeIconName = "ui/burger",
                                           .notiType = type});
    };
    add(NotiType::DAILY_12_AM, "lunch", "Lunch");
    add(NotiType::DAILY_9_PM, "supper", "Supper");
    add(NotiType::WEEKEND_11AM, "weekend_brunch", "Weekend brunch");
    add(NotiType::WEEKEND_15PM, "weekend_tea", "Weekend tea");
    add(NotiType::WEEKEND_19PM, "weekend_dinner", "Weekend dinner");
    add(NotiType::WEEKEND_22PM, "weekend_snack", "Weekend late snack");
}

}  // namespace

// Call it once in a run, since each call adds another whole set. Services come into being in the
// order of these lines, so one that is moved up can no longer count on those it has passed. Only
// BuildData receives the save type.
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
    Service<LitmitFps>(services);
    BuildPools(services);
    BuildSceneLoader(services);
    BuildGameSession(services);

    Service<VantorSDK>(services);
    BuildAds(services);
    BuildReminders(services);
}

}  // namespace scenes
