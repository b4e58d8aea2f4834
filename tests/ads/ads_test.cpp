/*
 * Asks the game's ad managers for ads on a scripted phone and checks which ads come up, whose
 * action runs and what is reported. A test boots the services with chosen remote values, closes
 * ads as the player would and lets game time pass. It then compares what the actions have written,
 * or the recorded events. `Gaps`, `Reports` and `Answers` each start a new span of events, so
 * their order matters.
 */
#include "ads/app_open_ad_manager.h"
#include "ads/google_mobile_ads_manager.h"
#include "ads/ironsource_ads_manager.h"
#include "ads/remote_config_control.h"
#include "ads/reward_interstitial_manager.h"
#include "engine/engine.h"
#include "engine/tween/tween.h"
#include "platform/consent.h"
#include "platform/mediation.h"
#include "scenes/ads/native_ad.h"
#include "scenes/loading/services.h"
#include "scenes/widgets/widgets.h"
#include "sdk/transport/log_send_service.h"
#include "support/game_test.h"

namespace {

using playtest::Answer;
using Names = std::vector<std::string>;

/// The game's services on an empty stage, for a player who has consented and is past the first bubble tea.
class AdsTest : public GameTest {
protected:
    // Waits long enough for the first ads to load, so that a test can ask for one at once. Booting
    // again builds the services anew but keeps the remote values that the game has cached.
    void Boot(const std::string& services = "{}") {
        Play("services {\"consent\": \"granted\"}\nservices " + services + "\npref done_ads 0");
        Stage([](Node& root) { scenes::BuildServices(root); });
        Wait(1.5);
    }

    static IronsourceAdsManager& ads() { return *IronsourceAdsManager::instance; }
    static RemoteConfigControl& config() { return *RemoteConfigControl::instance; }
    static void ShowBanner() { GoogleMobileAdsManager::instance->LoadBannerAds(); }
    static void ShowNative() { scenes::NativeAd(AddCanvas(scene::Root(), "Canvas", 0), {0, 0}).SetActive(true); }

    void CloseAd() { Play("until tappable FullScreenAd/close\ntap FullScreenAd/close"); }
    Action Count() {
        return [this] { ++runs; };
    }

    /// The whole seconds between the requests for a format since the last `events`.
    std::vector<int> Gaps(const std::string& format) {
        std::vector<int> gaps;
        std::optional<double> last;
        const Answer answer = Play("events");
        for (const Answer& event : answer["events"]) {
            if (event["kind"] != "ad_request" || event["name"] != format) continue;
            // The hundredth keeps a gap that has come out as 19.995 from being cut to 19. The
            // first request has no gap, so four requests give three.
            if (last) gaps.push_back(static_cast<int>(event["time"].get<double>() - *last + 0.01));
            last = event["time"];
        }
        return gaps;
    }

    /// What both outside services have heard since the last `events`, in order, each with its data.
    Names Reports() {
        Names reports;
        const Answer answer = Play("events");
        for (const Answer& event : answer["events"]) {
            if (event["kind"] != "analytics" && event["kind"] != "attribution") continue;
            reports.push_back(event["name"].get<std::string>() + (event.contains("data") ? event["data"].dump() : ""));
        }
        return reports;
    }

    /// Under which answer of the player's each ad, request and start of the mediation service came since the last
    /// `events`, such as "ad banner false".
    std::set<std::string> Answers() {
        std::set<std::string> answers;
        const Answer answer = Play("events");
        for (const Answer& event : answer["events"]) {
            const std::string said = event["kind"].get<std::string>() + ' ' + event["name"].get<std::string>() + ' ';
            // The mediation service carries the answer as `consent`, ads and requests as
            // `personalised`. Both end the text, so a caller can test the ending alone.
            if (event["name"] == "mediation_start") answers.insert(said + event["data"]["consent"].dump());
            if (event["kind"] == "ad" || event["kind"] == "ad_request") {
                answers.insert(said + event["data"]["personalised"].dump());
            }
        }
        return answers;
    }

    int runs = 0;
};

// The value is 0.001234 held as a float and written out as a double, so its digits must stay
// exactly so.
std::string Impression(const std::string& format) {
    return R"(ad_impression[["ad_source","admob"],["ad_format",")" + format +
           R"("],["currency","USD"],["value",0.0012339999666437507]])";
}

std::string Revenue(const std::string& key, const std::string& format) {
    return "ad_revenue{\"" + key + "\":\"" + format +
           R"(","currency":"USD","mediation_network":"mobile_ads","monetization_network":"Admob",)"
           R"("revenue":0.0012339999666437507})";
}

// The first boot fills the cache with odd but usable numbers: 40.9 is cut to 40, and 1e30 becomes
// the largest int.
TEST_F(AdsTest, RemoteValuesAreCachedAndBadOnesKeepTheCache) {
    Boot(R"({"remote": {"ads_interval": 40.9, "show_open_ads": false, "time_reload_collap_ad": 1e30}})");
    EXPECT_EQ(config().ads_interval, 40);
    EXPECT_EQ(config().time_reload_collap_ad, std::numeric_limits<int>::max());

    // Five fetches that bring nothing usable: values of the wrong type, a good value in a failed
    // fetch, then throttled, pending and canceled ones. The cached 40 and false must outlive them
    // all, one boot after another.
    for (const char* services : {R"({"remote": {"ads_interval": "soon", "show_open_ads": 1}})",
                                 R"({"remote": {"ads_interval": 5}, "fetch": "failure"})", R"({"fetch": "throttled"})",
                                 R"({"fetch": "pending"})", R"({"fetch": "canceled"})"}) {
        Boot(services);
        EXPECT_EQ(config().ads_interval, 40) << services;
        EXPECT_FALSE(config().show_open_ads) << services;
        EXPECT_TRUE(platform::mediation().rewardedReady()) << services;
    }
}

TEST_F(AdsTest, WithAdsSwitchedOffNothingLoads) {
    Boot(R"({"remote": {"ad_on_off": false, "ads_interval": 0}})");
    ShowBanner();
    ads().ShowInterstitialAd(Count(), "select_item");
    ads().ShowRewardAd(Count(), "get_money");
    // Requests at 0 and 2.4 s leave one toast between them, and the one at 2.6 s adds the second,
    // so quick repeats don't pile up.
    Wait(2.4);
    ads().ShowRewardAd(Count(), "get_money");
    Play("expect event toast * 1\nwait 0.2");
    ads().ShowRewardAd(Count(), "get_money");
    Play("expect event toast * 2\nexpect event ad_request interstitial 0\nexpect event ad_request banner 0");
    Play("expect event service mobile_ads_start 0");
    // Of four actions one has run, the interstitial's: the player goes on without an ad, but a
    // reward needs one.
    EXPECT_EQ(runs, 1);
}

TEST_F(AdsTest, RequestsInARowNeitherLoseNorDoubleAnAction) {
    Boot(R"({"remote": {"ads_interval": 0}})");
    std::string order;
    ads().ShowInterstitialAd([&] { order += 'a'; }, "select_item");
    // The first request holds the ad, so this one runs its action at once instead of waiting:
    // hence `b` before `a`.
    ads().ShowInterstitialAd([&] { order += 'b'; }, "select_item");
    CloseAd();
    Wait(1);
    ads().ShowRewardAd([&] { order += 'c'; }, "get_money");
    ads().ShowRewardAd([&] { order += 'x'; }, "get_money");
    CloseAd();
    Wait(0.15);
    ads().ShowRewardAd([&] { order += 'y'; }, "get_money");
    // The ad has closed, but 0.15 s later `c` is still to be paid, and `y`, asked for in that gap,
    // is refused like `x`.
    EXPECT_EQ(order, "ba");
    Wait(5);
    EXPECT_EQ(order, "bac");
    Play("expect event ad * 2\nexpect event toast * 0");
}

TEST_F(AdsTest, ARewardedRequestThatTheNetworkNeverEndsLapsesOnceNoAdIsUp) {
    Boot();
    std::string order;
    // However long the ad is up, the request waits for it.
    ads().ShowRewardAd([&] { order += 'a'; }, "get_money");
    Wait(30);
    CloseAd();
    Wait(1);
    EXPECT_EQ(order, "a");

    ads().RemoveRewardListener();  // From now on the game hears neither a close nor a failure.
    // The screen that asked hears when its request will pay nothing, so that it can give its buttons back.
    ads().ShowRewardAd([&] { order += 'b'; }, "get_money", [&] { order += 'B'; });
    CloseAd();
    ads().ShowRewardAd([&] { order += 'x'; }, "get_money", [&] { order += 'X'; });
    EXPECT_EQ(order, "aX");
    // The ad is gone but no close was heard, so `b` lapses within these 6.3 s and its refusal
    // runs.
    Play("wait 0.1\nexpect gone FullScreenAd\nwait 6.2");
    EXPECT_EQ(order, "aXB");
    // A lapse must clear this flag, just as a failed show or a lost scene must.
    EXPECT_FALSE(*AppOpenAdManager::ResumeFromAds);
    ads().ShowRewardAd([&] { order += 'c'; }, "get_money", [&] { order += 'C'; });
    Play("wait 0.1\nexpect shown FullScreenAd");
    CloseAd();
    Wait(1);
    EXPECT_EQ(order, "aXB");
    Play("expect event ad rewarded 3\nexpect event toast * 0");
}

TEST_F(AdsTest, AnAnswerChangedInTheSettingsGoesWithEveryAdFromThenOn) {
    // How to see an ad of each format, from the moment the answer changes. The banners and the native view show theirs
    // by themselves; the spare banner is first asked for five seconds after the service has started.
    struct Format {
        std::string name;
        std::string services;
        std::function<void()> show;
    };
    // Wraps a way to show an ad into one that first waits and afterwards closes it. `show` is
    // copied because the wrapper outlives this argument.
    const auto closing = [this](const std::function<void()>& show) {
        return [this, show] {
            Wait(1);  // for it to load again
            show();
            CloseAd();
        };
    };
    // Filled in anew in each pass, once the services exist; the table captures it by reference and
    // so sees the current manager.
    RewardInterstitialManager* rewardedInterstitial = nullptr;
    const std::vector<Format> formats{
        {"interstitial", "{}",
         [&] {
             ads().ShowInterstitialAd({}, "select_item");  // Nothing is ready until the new answer has brought one.
             closing([] { ads().ShowInterstitialAd({}, "select_item"); })();
         }},
        {"rewarded", "{}", closing([this] { ads().ShowRewardAd(Count(), "get_money"); })},
        {"rewarded_interstitial", "{}", closing([&] { rewardedInterstitial->ShowAd(Count(), "somewhere"); })},
        {"app_open", "{}", closing([this] { AppOpenAdManager::instance->ShowAdIfAvailable(Count(), false); })},
        {"native", "{}", [] {}},
        {"banner", "{}", [] {}},
        {"banner", R"({"remote": {"show_collap_ad": false}})", [this] { Wait(5); }},
    };
    // The answer changes once all has loaded, the spare banner last, or while every first load is still out.
    const std::vector<std::pair<double, double>> waits{{1, 6}, {0.2, 0.1}};
    // Two orders of answers, two waits and seven formats make 28 passes. `now` is what ads must
    // carry after the change: false once declined, true once accepted.
    for (const auto& [first, then, now] :
         {std::tuple{"accept", "decline", "false"}, std::tuple{"decline", "accept", "true"}}) {
        for (const auto& [beforeViews, afterViews] : waits) {
            for (const Format& format : formats) {
                SCOPED_TRACE(fmt::format("{} then {} after {:.1f} s: {} {}", first, then, beforeViews + afterViews,
                                         format.name, format.services));
                // Cached remote values survive a pass, so `show_collap_ad` is set to true again
                // after the format that switches it off. Clearing the stored answer brings the
                // form back.
                Play(R"(services {"consent": "required", "remote": {"ads_interval": 0, "show_collap_ad": true}})"
                     "\nservices " +
                     format.services + "\npref done_ads 0\npref consent_answer none");
                Stage([](Node& root) { scenes::BuildServices(root); });
                Play(fmt::format("until tappable ConsentForm/{0}\ntap ConsentForm/{0}", first));
                Wait(beforeViews);
                ShowNative();
                ShowBanner();
                Wait(afterViews);
                platform::consent().ShowPrivacyOptionsForm([](const auto&) {});
                // `events` goes before the tap, so that `Answers` later sees nothing from before
                // the change.
                Play(fmt::format("events\ntap ConsentForm/{}", then));
                rewardedInterstitial = GoogleMobileAdsManager::instance->_rewardInterstitialManager.get();
                format.show();
                Wait(1);
                const std::set<std::string> answers = Answers();
                EXPECT_TRUE(answers.contains(fmt::format("ad {} {}", format.name, now)));
                EXPECT_TRUE(answers.contains(fmt::format("service mediation_start {}", now)));
                for (const std::string& answer : answers) EXPECT_TRUE(answer.ends_with(now)) << answer;
            }
        }
    }
}

TEST_F(AdsTest, LateAnswersForARequestThatHasLapsedOrEndedLeaveTheNextOneAlone) {
    Boot(R"({"remote": {"ads_interval": 0}})");
    platform::Mediation::Answers& interstitial = platform::mediation().interstitial();
    platform::Mediation::Answers& rewarded = platform::mediation().rewarded();
    // The requests that the network has opened an ad for, in order.
    std::vector<platform::Mediation::Request> requests;
    for (platform::Mediation::Answers* format : {&interstitial, &rewarded}) {
        format->opened.Subscribe(scene::Root(),
                                 [&](platform::Mediation::Request request) { requests.push_back(request); });
    }
    std::string order;
    ads().ShowRewardAd([&] { order += 'a'; }, "get_money", [&] { order += 'A'; });
    Wait(0.1);
    // The ad leaves without a word from the network, so that the request lapses.
    Find("FullScreenAd").Destroy();
    // Destroying the ad's node skips its own close, so the game's covered state is lifted by hand.
    engine::Engine::Current().SetCovered(false);
    Wait(5.1);
    EXPECT_EQ(order, "A");
    ads().ShowInterstitialAd([&] { order += 'i'; }, "select_item");
    CloseAd();
    Wait(1);
    // The lapsed rewarded request is at index 0 and the closed interstitial at 1. The lines below
    // rely on these places, so a wrong count stops the test.
    ASSERT_EQ(requests.size(), 2u);

    // A slow network says how the first ones ended, while the next ones are up.
    ads().ShowRewardAd([&] { order += 'b'; }, "get_money", [&] { order += 'B'; });
    Wait(0.1);
    // A failure and a close for request 0 arrive while the ad for `b` is up. Taken for its own,
    // they would run `B` or pay `b` too early.
    rewarded.showFailed.Raise(requests[0], "Late");
    rewarded.closed.Raise(requests[0]);
    Wait(1);
    EXPECT_EQ(order, "Ai");
    CloseAd();
    Wait(1);
    EXPECT_EQ(order, "Aib");

    ads().ShowInterstitialAd([&] { order += 'j'; }, "select_item");
    Wait(0.1);
    // Now both formats get late answers: 1 is the finished interstitial, 2 the rewarded ad that
    // paid `b`. Neither may release `j`.
    interstitial.closed.Raise(requests[1]);
    interstitial.showFailed.Raise(requests[1], "Late");
    rewarded.closed.Raise(requests[2]);
    EXPECT_EQ(order, "Aib");
    CloseAd();
    Wait(1);
    EXPECT_EQ(order, "Aibj");
    Play("expect event ad * 4");
}

TEST_F(AdsTest, AnActionWhoseSceneHasGoneIsDropped) {
    Boot();
    ads().ShowRewardAd(Count(), "get_money");
    CloseAd();
    scene::Register("Next", [](Node&) {});
    // The scene changes between the close and the payment, and the running tweens are killed too,
    // so nothing may be left that calls the action.
    scene::Load("Next").AllowActivation();
    tween::KillAll();
    Wait(1.1);
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(*AppOpenAdManager::ResumeFromAds);
}

TEST_F(AdsTest, AnAdThatFailsToShowContinuesButDoesNotPay) {
    Boot(R"({"ads_show": false, "remote": {"ads_interval": 0}})");
    ads().ShowInterstitialAd(Count(), "select_item");
    for (int i = 0; i < 2; ++i) {
        // Ten per reward and one for the interstitial tell in one number which actions ran: a
        // single paid reward would make it 11 instead of 1.
        ads().ShowRewardAd([this] { runs += 10; }, "get_money");
        Wait(1.1);
    }
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(*AppOpenAdManager::ResumeFromAds);
    Play("expect event analytics ads_reward_show_fail 2\nexpect event ad_request interstitial 2");
}

TEST_F(AdsTest, MediatedAdsAreReportedOnceAndInOrder) {
    Boot(R"({"remote": {"ads_interval": 0}})");
    // Initialising twice more must not subscribe the reports again, or the lists below would hold
    // doubles.
    ads().InitializeAds();
    ads().InitializeAds();
    Play("wait 1\nevents");
    // This impression comes without its last field, and nothing of it appears in the list below.
    platform::mediation().impression.Raise({"snacknet", "default", "banner", std::nullopt});
    ads().ShowInterstitialAd({}, "select_item");
    Play("wait 0.1\ntap FullScreenAd/visit");
    CloseAd();
    Wait(1);
    EXPECT_EQ(
        Reports(),
        (Names{"af_inters_show", "af_inters_displayed", "ad_inter_show",
               R"(ad_impression[["ad_platform","ironSource"],["ad_source","snacknet"],["ad_unit_name","default"],)"
               R"(["ad_format","interstitial"],["currency","USD"],["value",0.004]])",
               R"(ad_revenue{"ad_type":"interstitial","currency":"USD","mediation_network":"mediation",)"
               R"("monetization_network":"snacknet","revenue":0.004})",
               "ad_inter_click", "ad_inter_load_success"}));

    ads().ShowRewardAd({}, "claim_gift_ads");
    CloseAd();
    Wait(1);
    Names reports = Reports();
    // Cuts the data off at its first bracket, so `ad_revenue{...` becomes `ad_revenue`. A bare
    // name has none, and `min` turns the `npos` into its own length.
    for (std::string& each : reports) each.resize(std::min(each.size(), each.find_first_of("[{")));
    EXPECT_EQ(reports, (Names{"af_rewarded_show", "af_rewarded_displayed", "ads_reward_show_success", "ad_impression",
                              "ad_revenue", "ads_reward_complete", "ads_reward_load"}));

    std::string records;
    for (const auto& each : sdk::LogSendService::Instance().waiting()) records += each->data;
    EXPECT_NE(records.find("select_item"), std::string::npos) << records;
    EXPECT_NE(records.find("claim_gift_ads"), std::string::npos);
}

TEST_F(AdsTest, EachDirectFormatReportsItsPayment) {
    Boot();
    Play("events");
    ShowBanner();
    Wait(1);
    EXPECT_EQ(Reports(), (Names{Impression("collapsible_banner"), Revenue("ad_type", "collapsible_banner")}));

    ShowNative();
    Wait(1);
    EXPECT_EQ(Reports(), Names{Impression("native")});

    AppOpenAdManager::instance->ShowAdIfAvailable(Count(), false);
    CloseAd();
    Wait(1);
    EXPECT_EQ(Reports(), (Names{Impression("app_open"), Revenue("ad_type", "app_open")}));

    RewardInterstitialManager& rewarded = *GoogleMobileAdsManager::instance->_rewardInterstitialManager;
    rewarded.ShowAd(Count(), "somewhere");
    CloseAd();
    rewarded.ShowAd(Count(), "somewhere");
    EXPECT_EQ(Reports(),
              (Names{"ads_reward_show_success", Impression("rewarded_interstitial"),
                     Revenue("ad_format", "rewarded_interstitial"), "ads_reward_load", "ads_reward_complete"}));
    EXPECT_TRUE(log.Logged("Rewarded interstitial ad is not ready yet."));
    // The app-open ad and the first rewarded interstitial have run the action; the request that
    // found no ad ready has not.
    EXPECT_EQ(runs, 2);
}

TEST_F(AdsTest, TheBannerIsRenewedButNeverInABusyLoop) {
    // Requests at 0, 20, 40 and 60 s fit into 61 s and leave three gaps of 20. A period of 0 or -5
    // would ask without pause, so 30 s takes its place: three requests, two gaps.
    for (const auto& [period, gaps] : {std::pair{20, std::vector{20, 20, 20}}, {0, {30, 30}}, {-5, {30, 30}}}) {
        Boot(fmt::format(R"({{"remote": {{"time_reload_collap_ad": {}}}}})", period));
        ShowBanner();
        Wait(61);
        EXPECT_EQ(Gaps("banner"), gaps);
        // A renewed banner replaces the last one; stacked banners would raise this count.
        EXPECT_EQ(scene::DeviceRoot().children().size(), 1u);
    }
}

TEST_F(AdsTest, RemoteValuesChooseTheBanner) {
    Boot(R"({"remote": {"show_collap_ingame": false}})");
    ShowBanner();
    // Entering the game doesn't touch the banner at once: it is still up at 29 s and gone by 31,
    // after its 30 s renewal. Once the player has left, it is back within 30 s.
    GoogleMobileAdsManager::instance->SetInGameState(true);
    Play("wait 29\nexpect shown BannerAd/collapse\nwait 2\nexpect gone BannerAd");
    GoogleMobileAdsManager::instance->SetInGameState(false);
    Play("wait 30\nexpect shown BannerAd/collapse");

    Boot(R"({"remote": {"show_collap_ad": false}})");
    ShowBanner();
    // The plain banner has no fold, and a single ad in 70 s shows that the game doesn't renew it.
    Play("events\nwait 70\nexpect shown BannerAd/visit\nexpect gone BannerAd/collapse\nexpect event ad banner 1");
}

}  // namespace
