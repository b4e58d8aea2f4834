// The whole game against a real server, which checks the shape of everything that it is sent.
#include "platform/device.h"
#include "sdk/records/resource_log.h"
#include "sdk/transport/log_send_service.h"
#include "sdk/vantor_main.h"
#include "server/await.h"
#include "server/test_server.h"
#include "support/game_test.h"

namespace {

using Json = nlohmann::ordered_json;

struct Analytics : GameTest {
    /// No consent form or ad comes up, however many frames the server takes.
    Analytics() { driver.phone().ChangeServices({{"available", false}}); }
    ~Analytics() override { driver.phone().Close(); }

    /// Boots, or boots again, and waits for the server's configuration.
    void Connect() {
        driver.phone().Close();
        driver.phone().ChangeServices(nlohmann::json::parse(server.services()));
        driver.phone().EnsureRunning();
        Until(VantorMain::InitComplete);
    }

    void Until(const std::function<bool()>& condition) {
        Await(condition, [this] { driver.phone().Frame(); });
    }

    /// Waits for the queue to empty, and gives one member of each record of a kind that has come in a batch.
    std::vector<Json> Arrived(const std::string& event, const std::string& member) {
        Until([] { return sdk::LogSendService::Instance().waiting().empty(); });
        std::vector<Json> values;
        for (const Json& record : server.Records()) {
            if (record.at("event") == event) values.push_back(record.at(member));
        }
        return values;
    }

    TestServer server;
};

TEST_F(Analytics, APlayedRunReachesTheServer) {
    server.SetAnswer(TestServer::kConfig,
                     {R"({"runningAbTesting": "pace", "abTestingFields": ["speed"], "configs": {"speed": 2}})"});
    const auto earn = [](const char* item) { VResourceLog(FlowType::Sink, "bonus", "coin", item, 100).Send(); };

    Connect();
    earn("online");
    EXPECT_EQ(Arrived("v_sdk_resource_data", "abTestingValue$"), std::vector<Json>{"speed:2"});

    Play("wait 1\n network off");
    earn("offline");
    Play("wait 1\n pause\n resume");
    earn("before quitting");
    Play("quit");
    driver.phone().Close();
    Play("network on");

    Connect();
    earn("next run");
    EXPECT_EQ(Arrived("v_sdk_resource_data", "itemId"),
              (std::vector<Json>{"online", "offline", "before quitting", "next run"}));
    EXPECT_EQ(Arrived("v_sdk_retention_data", "day"), std::vector<Json>{0});
    EXPECT_EQ(server.ConfigRequests().back().at("runningAbTesting"), "pace");

    const std::size_t stops = server.Requests(TestServer::kSingle).size();
    Play("pause");
    Await([&] { return server.Requests(TestServer::kSingle).size() > stops; });
    EXPECT_EQ(server.Records(TestServer::kSingle).back().at("gameMode$"), "USER_TOTAL_TIME");
}

struct ForceUpdate : Analytics {
    void BootWith(const std::string& minimum, const std::string& target, const std::string& store = "") {
        const Json configs = {{"v_core_popupUpdate_minVersion_android", minimum},
                              {"v_core_popupUpdate_targetVersion_android", target},
                              {"v_core_popupUpdate_url_store_android", store}};
        server.SetAnswer(TestServer::kConfig, {Json{{"configs", configs}}.dump()});
        Connect();
    }
};

TEST_F(ForceUpdate, BelowTheMinimumThereIsNoWayPastIt) {
    BootWith("99", "99");
    platform::Get<platform::Device>().language = "Spanish";
    Play(R"(until tappable VantorPopupForceUpdate/updateButton
            expect text VantorPopupForceUpdate/textUpdate1 Actualizar
            tap VantorPopupForceUpdate/updateButton
            until shown VantorPopupForceUpdate/textTitle 0.1)");
    EXPECT_EQ(events.Take("url"), std::vector<std::string>{"market://details?id=games.snackcast"});
    EXPECT_EQ(Play("look").at("targets").size(), 1u);
}

TEST_F(ForceUpdate, BelowTheTargetItCanBePutOff) {
    BootWith("", "99", "https://store.example/snackcast");
    platform::Get<platform::Device>().language = "Unknown";
    Play(R"(until tappable VantorPopupForceUpdate/cancelButton
            expect text VantorPopupForceUpdate/textCancel Later
            tap VantorPopupForceUpdate/updateButton
            tap VantorPopupForceUpdate/cancelButton
            until gone VantorPopupForceUpdate 0.1)");
    EXPECT_EQ(events.Take("url"), std::vector<std::string>{"https://store.example/snackcast"});

    BootWith(platform::Application::version(), platform::Application::version());
    Play("wait 1\n until gone VantorPopupForceUpdate 0.1");
}

}  // namespace
