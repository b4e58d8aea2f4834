/*
 * Tests what analytics records contain. A test builds a record, lets ExpectSent queue it, and
 * compares the newest entry in the queue with the members that matter to it. Counts, totals and
 * dates come from data the SDK keeps, so the order of records within a test matters, and some
 * tests start the game again midway. The last test sends records to a local server and checks
 * their whole shape there.
 */
#include <set>

#include "sdk/data/player_info_repo.h"
#include "sdk/records/action_log.h"
#include "sdk/records/ad_log.h"
#include "sdk/records/funnel_log.h"
#include "sdk/records/in_app_log.h"
#include "sdk/records/level_log.h"
#include "sdk/records/property_log.h"
#include "sdk/records/resource_log.h"
#include "sdk/sdk_test.h"
#include "sdk/vantor_sdk.h"

using namespace sdk;
using namespace std::chrono_literals;

namespace {

struct SdkRecords : SdkTest {
    SdkRecords() { Launch(); }

    // The record arrives already built, so whatever its constructor counts has been counted before
    // Send runs. Members that `members` does not name are not looked at.
    static void ExpectSent(BaseVantorLog&& record, std::string_view members) {
        SCOPED_TRACE(members);
        record.Send();
        ExpectHas(Queued().back(), members);
    }
};

// The property record gets apiId 0 although a resource record came first, and the second resource
// record gets 1. The amount -5 and the priority -1 both arrive as 0.
TEST_F(SdkRecords, EachKindIsNumberedOnItsOwnAndNegativesBecomeZero) {
    ExpectSent(VResourceLog(FlowType::Sink, "bonus", "coin", "gift", -5, 2),
               R"({"apiId": 0, "flowType$": "Sink", "itemType$": "bonus", "currency$": "coin", "itemId": "gift",
                   "amount": 0, "currentLevel": 2, "sdkVersion": "2.3.0", "gameName": "snackcast",
                   "abTestingVariable$": null, "abTestingValue$": "", "adjustID": null})");
    ExpectSent(VPropertyLog("colour", "not \xFF text", -1), R"({"apiId": 0, "priority": 0})");
    // Five billion does not fit in 32 bits, so a narrowed amount would show here.
    ExpectSent(VResourceLog(FlowType::Source, "", "", "", 5'000'000'000),
               R"({"apiId": 1, "flowType$": "Source", "amount": 5000000000})");
    EXPECT_NE(Queued()[0].at("uuid"), Queued()[1].at("uuid"));
    EXPECT_EQ(Queued()[0].at("uuid").get<std::string>().size(), 36u);
}

// `unsent` has raised the counts without being sent: the reward ad after it is the first of its
// type but the second ad in all. The banner leaves adCount at 2, so banners stay out of that
// total.
TEST_F(SdkRecords, AnAdCountsWhenItsRecordIsBuilt) {
    const VAdLog unsent(AdType::Interstitial, "end");
    ExpectSent(VAdLog(AdType::Reward, "bonus"), R"({"type$": "Reward", "typeCount": 1, "adCount": 2, "adLtv": null})");
    ExpectSent(VAdLog(AdType::Banner, "foot", "exact", "JP", -1, "net", "med", 0, 1.5),
               R"({"typeCount": 1, "adCount": 2, "adRev": 0, "adLtv": 1.5, "adPrecision": "exact", "adCountry": "JP",
                   "adNetwork": "net", "adMediation": "med"})");
    EXPECT_EQ(VPlayerInfoRepo::Ad::AdLtv(), 1.5);
    EXPECT_EQ(pool().GetOrDefault("Analytic_SDK_Data_Interstitial_Ad_Count", 0), 1);
}

// Each row builds on the ones before it. playCount rises with every try, failCount with the two
// failures only. Once the second try has passed, Pass becomes ReplayPass and Fail becomes
// ReplayFail, while Skip keeps its name.
TEST_F(SdkRecords, ALevelThatWasPassedIsReplayed) {
    using enum LevelStatus;
    const std::pair<LevelStatus, const char*> tries[] = {
        {Fail, R"({"status$": "Fail", "level": 0, "failCount": 1, "playCount": 1, "duration": 9})"},
        {Pass, R"({"status$": "Pass", "level": 3, "failCount": 1, "playCount": 2})"},
        {Pass, R"({"status$": "ReplayPass", "failCount": 1, "playCount": 3})"},
        {Fail, R"({"status$": "ReplayFail", "failCount": 2, "playCount": 4})"},
        {Skip, R"({"status$": "Skip", "failCount": 2, "playCount": 5})"},
    };
    for (const auto& [status, members] : tries) ExpectSent(VLevelLog(3, "normal", status, 9.9s), members);
    // Another difficulty of the same level has counts of its own, so this is a first play.
    ExpectSent(VLevelLog(3, "hard", Pass, 1s), R"({"status$": "Pass", "playCount": 1})");
}

TEST_F(SdkRecords, AFunnelComplainsButIsStillSent) {
    ExpectSent(VFunnelLog("intro", "open", 0), R"({"funnelDay$": "2027-03-10"})");
    Launch("{}", "2027-03-14T09:00:00");
    ExpectSent(VFunnelLog("intro", "cook", 1), R"({"funnelDay$": "2027-03-10", "priority$": 1})");
    // Has to stay ahead of the wrong steps below, because Logged searches all lines kept so far.
    EXPECT_FALSE(log.Logged("Dwh Log"));
    ExpectSent(VFunnelLog("intro", "eat", 3), R"({"action": "eat"})");
    EXPECT_TRUE(log.Logged("Funnel intro not created in order in this device instance"));
    ExpectSent(VFunnelLog("intro", "again", 1), R"({"action": "again"})");
    EXPECT_TRUE(log.Logged("This device already joined the funnel intro of the priority 1"));
}

// With doubles, 0.1 + 0.2 would be 0.30000000000000004 and 1.005 would print as 1.00. The purchase
// in EUR raises inAppCount to 3 in the end, but stays out of the total and the maximum, which are
// in USD.
TEST_F(SdkRecords, PurchasesAddUpExactly) {
    const auto purchase = [](double price, const char* code) {
        return VInAppLog("pack", Decimal(price), code, "shop", "t", "p");
    };
    ExpectSent(purchase(0.1, "USD"), R"({"price": "0.10", "inAppCount": 1})");
    ExpectSent(purchase(1.005, "EUR"), R"({"price": "1.01", "ltvIsoCurrencyCode": "USD"})");
    ExpectSent(purchase(0.2, ""), R"({"currencyCode": "USD", "inAppLtv": 0.3, "maxInApp": 0.2, "inAppCount": 3})");
    EXPECT_TRUE(log.Logged("considering it as USD"));
    ExpectSent(purchase(-4, "USD"), R"({"price": "0.00", "localizedPrice": 0, "inAppLtv": 0.3})");
}

// The 5 seconds before StartPlaySession do not count. The first report covers 30.7 seconds and
// says 30; the second covers only the 12.2 since then and says 12.
TEST_F(SdkRecords, APlaySessionIsTimedFromItsStartOrFromTheLastReport) {
    root().Add<VantorSDK>();
    Wait(5);
    VantorSDK::instance->StartPlaySession();
    Wait(30.7);
    VantorSDK::instance->LogSessionPlay("job_play");
    EXPECT_TRUE(log.Logged("========= TIME job_play 30"));
    Wait(12.2);
    VantorSDK::instance->LogSessionPlay("job_play");
    ExpectHas(Queued().back(), R"({"gameMode$": "job_play", "sessionTime": 12, "modeTotalTime": 42, "sessionId": 1})");
}

// Records stay queued from one start to the next, so each row lists all days reported so far. Two
// minutes around midnight are enough for day 1. Putting the clock back to 20 March reports
// nothing, but the date after that does, as day 0 because it lies before the first start. 1 May is
// 30 days after 1 April.
TEST_F(SdkRecords, RetentionIsReportedAtTheFirstStartOfEachDay) {
    const std::pair<const char*, std::vector<int>> starts[] = {
        {"2027-04-01T23:00:00", {0}},    {"2027-04-01T23:59:00", {0}},       {"2027-04-02T00:01:00", {0, 1}},
        {"2027-03-20T09:00:00", {0, 1}}, {"2027-03-21T09:00:00", {0, 1, 0}}, {"2027-05-01T09:00:00", {0, 1, 0, 30}},
    };
    Restart();
    // The fixture has already launched on 10 March. Restart ends that run first, so that it cannot
    // write the file again.
    VFile(VDataPool::DataFile).Delete();
    for (const auto& [now, expected] : starts) {
        Boot("{}", now);
        Frames(5);
        // Pausing stores the waiting records in the pool, where the loop below reads them.
        engine->SetPaused(true);
        std::vector<int> days;
        for (const Json& wrapper : pool().GetOrDefault("Request_Queue", Json())) {
            const Json record = Json::parse(wrapper.at("data").get<std::string>());
            EXPECT_EQ(record.at("localDate"), "2027-04-01");
            days.push_back(record.at("day"));
        }
        EXPECT_EQ(days, expected) << now;
    }
}

TEST_F(OnlineTest, EveryKindOfRecordReachesTheServerInItsShape) {
    server.SetAnswer(TestServer::kConfig, {R"({"configs": {"vCoreAnalyticActionLogEnable": true}})"});
    Boot(server.services());
    Until([&] { return !server.Requests(TestServer::kBatch).empty(); });
    VAdLog(AdType::AppOpen, "pause_game").Send();
    VFunnelLog("intro", "open", 0).Send();
    VInAppLog("pack", Decimal(0.99), "USD", "shop", "t", "p").Send();
    VLevelLog(1, "normal", LevelStatus::Pass, 1s).Send();
    VPropertyLog("colour", "red", 0).Send();
    VResourceLog(FlowType::Sink, "bonus", "coin", "gift", 1).Send();
    Wait(3.5);
    VActionLog("Shop").Send();
    Drain();
    // The retention record of the first batch, the six records sent in a row, and the action.
    ASSERT_EQ(server.Records().size(), 8u);
    ExpectHas(server.Records().back(), R"({"aFrom$": "GameStart", "aTo$": "Shop", "aTime": 3})");

    engine->SetPaused(true);
    engine->SetPaused(false);
    ExpectHas(Queued().back(), R"({"aFrom$": "GameStop", "aTo$": "GameContinue"})");
    Await([&] { return server.Requests(TestServer::kSingle).size() == 2; });
    std::set<std::string> posted;
    for (const Json& record : server.Records(TestServer::kSingle)) posted.insert(record.at("event"));
    EXPECT_EQ(posted, (std::set<std::string>{"v_sdk_action_data", "v_sdk_session_data"}));
}

}  // namespace
