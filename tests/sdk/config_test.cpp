/*
 * Runs the SDK against a test server to see how a configuration reply is applied, stored and
 * reported back. The fixture boots once with a good reply, so its tests begin with that reply in
 * store, and a later boot or launch shows what becomes of it. Version comparison is tested apart,
 * without a server.
 */
#include "sdk/bad_answers.h"
#include "sdk/config/analytic_config.h"
#include "sdk/config/config_repo.h"
#include "sdk/data/player_info_repo.h"
#include "sdk/force_update/core_popup_force_update.h"
#include "sdk/records/resource_log.h"
#include "sdk/sdk_test.h"
#include "sdk/vantor_main.h"

using namespace sdk;

namespace {

// The answer has to be set before Boot, which makes the first request. It mixes value types, names
// a test field that has no value, and gives a boolean as a string.
struct SdkConfig : OnlineTest {
    SdkConfig() {
        server.SetAnswer(TestServer::kConfig, {R"({"runningAbTesting": "spring", "abTestingFields": ["b", "none", "a"],
            "campaignMeta": {"paid": true}, "$type": "Anything",
            "configs": {"a": 1, "b": "x", "vCoreAnalyticActionLogEnable": "True"}})"});
        Boot(server.services());
    }

    // Makes a record just to read the test values that it would carry.
    static std::string TestsInHeader() { return VResourceLog(FlowType::Sink, "", "", "", 0).abTestingValue; }
};

TEST_F(SdkConfig, TheReplyIsInForceAtOnceAndGoesBackWithTheNextRequest) {
    // The values follow the order of abTestingFields, not of configs, and "none" is left out
    // because configs has no such key.
    EXPECT_EQ(TestsInHeader(), "b:x_a:1");
    EXPECT_EQ(VConfigRepo::NonTestConfigs().dump(), R"({"vCoreAnalyticActionLogEnable":"True"})");
    EXPECT_TRUE(AnalyticConfigs::Instance()->vCoreAnalyticActionLogEnable);

    // This property takes the place of the built-in level, which was 0 in the first request and is
    // "mine" in the second.
    VPlayerInfoRepo::SelfDefine::AddProperty("level", "mine");
    // Three days after the first launch on 10 March, hence the retentionDay of 3 below.
    Boot(server.services(), "2027-03-13T09:00:00");
    const auto requests = server.ConfigRequests();
    ASSERT_EQ(requests.size(), 2u);
    ExpectHas(requests[0], R"({"runningAbTesting": null, "packageName": "games.snackcast", "abTestingConfigs": {}})");
    ExpectHas(requests[0].at("properties"),
              R"({"level": 0, "adLtv": null, "inAppCurrency": "unknown", "retentionDay": 0})");
    ExpectHas(
        requests[1],
        R"({"runningAbTesting": "spring", "abTestingConfigs": {"b": "x", "a": 1}, "campaignMeta": {"paid": true}})");
    ExpectHas(requests[1].at("properties"), R"({"level": "mine", "retentionDay": 3})");
}

TEST_F(SdkConfig, RecordsUseTheStoredReplyWhileTheRequestHangs) {
    server.SetAnswer(TestServer::kConfig, {.manner = TestServer::Manner::Hang});
    // Launch rather than Boot, since the gate is meant to stay shut while the request hangs.
    Launch(server.services());
    bool announced = false;
    VantorConfig::OnUpdateFromNet.Subscribe(root(), [&] { announced = true; });
    // The fixture's own boot made the first request.
    Until([&] { return server.Requests(TestServer::kConfig).size() == 2; });
    Wait(5);
    EXPECT_EQ(TestsInHeader(), "b:x_a:1");
    EXPECT_TRUE(AnalyticConfigs::Instance()->vCoreAnalyticActionLogEnable);
    EXPECT_FALSE(VantorMain::InitComplete());

    server.SetAnswer(TestServer::kConfig, {R"({"abTestingFields": ["speed"], "configs": {"speed": 2.5}})"});
    Until([&] { return announced && VantorMain::InitComplete(); });
    EXPECT_EQ(TestsInHeader(), "speed:2.5");
    // The new reply replaces the old one whole. It does not name this switch, which therefore
    // falls back to its default.
    EXPECT_FALSE(AnalyticConfigs::Instance()->vCoreAnalyticActionLogEnable);
}

TEST_F(SdkConfig, ABadAnswerOpensTheGateAndLeavesTheStoredReply) {
    for (const auto& answer : BadAnswers()) {
        // Cut to 30 characters because some of the bodies are huge.
        SCOPED_TRACE(answer.body.substr(0, 30));
        server.SetAnswer(TestServer::kConfig, answer);
        Boot(server.services());
        EXPECT_EQ(*VantorConfig::UpdateFromNet, ExecState::Failed);
        EXPECT_EQ(TestsInHeader(), "b:x_a:1");
    }
}

TEST_F(SdkConfig, OneValueThatDoesNotFitLeavesAllAtTheirDefaults) {
    server.SetAnswer(
        TestServer::kConfig,
        {R"({"configs": {"vCoreAnalyticShouldNotSendLogToServer": true, "vCoreAnalyticActionLogEnable": []}})"});
    Boot(server.services());
    // This value was a proper true, yet it is not applied, because the list given for the other
    // one spoils the whole set.
    EXPECT_FALSE(AnalyticConfigs::Instance()->vCoreAnalyticShouldNotSendLogToServer);
    EXPECT_TRUE(log.Logged("vCoreAnalyticActionLogEnable is not a boolean"));
}

TEST(ForceUpdate, VersionsCompareByThePartsThatBothHave) {
    const std::pair<const char*, int> cases[] = {
        {"1.5", 1},    {"1.4.1", 1}, {"1.10", 1}, {"2.x", 1}, {"1.4", 0},          {"1.4.0.9", 0},
        {"1.3.9", -1}, {"", -1},     {"1.x", -1}, {"1.", -1}, {"99999999999", -1},
    };
    for (const auto& [remote, order] : cases) {
        EXPECT_EQ(CorePopupForceUpdate::CompareVersion(remote, "1.4.0"), order) << remote;
    }
}

}  // namespace
