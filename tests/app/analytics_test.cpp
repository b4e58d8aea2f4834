// The whole game against a real server, which checks the shape of everything that it is sent.
#include <algorithm>
#include <set>

#include "platform/device.h"
#include "sdk/transport/log_send_service.h"
#include "sdk/util/json_util.h"
#include "sdk/vantor_main.h"
#include "server/await.h"
#include "server/test_server.h"
#include "support/game_test.h"

namespace {

using sdk::Json;
using Lines = std::vector<std::string>;

/// What tells a record of a played game from the others. The server has checked that its members fit its event.
std::string Describe(const Json& record) {
    // A new day's record reads `day 0`: the word is put in front here and the loop adds the value.
    // The loop keeps a fixed order and skips absent members, so a record with just a mode comes
    // out as `burger_play`, without a leading space.
    std::string line = record.contains("day") ? "day" : "";
    for (const char* member : {"day", "gameMode$", "flowType$", "itemType$", "currency$", "itemId", "amount", "type$",
                               "adWhere$", "typeCount"}) {
        if (record.contains(member)) line += (line.empty() ? "" : " ") + sdk::JsonUtil::TextOf(record.at(member));
    }
    return line;
}

// Runs the game against a server of its own. A test connects, plays a script and compares what
// `Arrived` describes; waiting for the server goes through `Until`, which keeps the game's frames
// running meanwhile.
struct Analytics : GameTest {
    /// No consent form or ad comes up, however many frames the server takes.
    Analytics() { driver.phone().ChangeServices({{"available", false}}); }
    // Stops the game while `server` still stands: members are destroyed after this body, and the
    // base with its driver later still.
    ~Analytics() override { driver.phone().Close(); }

    /// Boots, or boots again, and waits for the server's configuration.
    void Connect() {
        // Closed first, so that the game starts afresh with the server's services even if it is
        // already running.
        driver.phone().Close();
        driver.phone().ChangeServices(nlohmann::json::parse(server.services()));
        driver.phone().EnsureRunning();
        Until(VantorMain::InitComplete);
    }

    void Until(const std::function<bool()>& condition) {
        // Gives `Await` a frame to run while it waits, or the game would stand still and the
        // condition could not come true.
        Await(condition, [this] { driver.phone().Frame(); });
    }

    /// Waits for the queue to empty, and describes what has come in batches since the last call.
    Lines Arrived() {
        // How many frames that takes is up to the machine, so the play must not go on meanwhile.
        engine::Time::SetScale(0);
        // Until the queue is empty, some records may still be missing from the server's list.
        Until([] { return sdk::LogSendService::Instance().waiting().empty(); });
        engine::Time::SetScale(1);
        Lines lines;
        for (const Json& record : server.Records()) {
            // A batch that is under way when the game stops is posted again.
            if (seen.insert(record.at("uuid").get<std::string>()).second) lines.push_back(Describe(record));
        }
        return lines;
    }

    TestServer server;
    // Uuids already described. The set outlives restarts of the game within a test, which is what
    // limits `Arrived` to the news.
    std::set<std::string> seen;
};

TEST_F(Analytics, APlayedRunReachesTheServer) {
    // Set before the game connects, because it fetches its configuration while starting. The field
    // and its value come back on the records as `speed:2`.
    server.SetAnswer(TestServer::kConfig,
                     {R"({"runningAbTesting": "pace", "abTestingFields": ["speed"], "configs": {"speed": 2}})"});
    Connect();
    Play(R"(include steps/await_order.play
            seed 1  # An order that the first items do not fulfil.
            until tappable PopupPrepare/playButton
            tap PopupPrepare/playButton
            include steps/make_tea.play
            until tappable ScreenComplete/btnStartLive)");
    EXPECT_EQ(Arrived(), (Lines{
                             "day 0",
                             "Sink bubble_tea_game tea/flavour/milk item_ingame 1",
                             "Sink bubble_tea_game tea/flavour/strawberry item_ingame 1",
                             "Sink bubble_tea_game tea/pearl/tapioca_icon item_ingame 1",
                             "Sink bubble_tea_game tea/topping/ice item_ingame 1",
                             "Sink bubble_tea_game tea/lid/dome_icon item_ingame 1",
                             "Sink bubble_tea_game tea/straw/stripe_icon item_ingame 1",
                             "Sink bubble_tea_game tea/label/smile item_ingame 1",
                         }));

    // The server is down for the whole stream, and the player comes back the next day.
    server.SetListening(false);
    Play(R"(tap ScreenComplete/btnStartLive
            include steps/go_on_air.play
            include steps/eat_first_burger.play
            include steps/decline_gift.play
            pause
            resume
            include steps/drink_tea.play
            until tappable CompletedPopup/rewardButton)");
    // The day passes while the game is closed with its records still unsent, so they have to
    // survive the restart.
    driver.phone().Close(24 * 3600);
    server.SetListening(true);
    Connect();
    // Waits for the game to make its sender before `Arrived` asks for the queue.
    Until([] { return sdk::LogSendService::Existing(); });
    // What was kept comes first, in the order of play, and the new day's record last.
    EXPECT_EQ(Arrived(), (Lines{"bubble_tea_play", "Sink live donate money 100", "livestream_play", "day 1"}));

    for (const Json& record : server.Records()) EXPECT_EQ(record.at("abTestingValue$"), "speed:2");
    // The second request, from the second boot, names the test that the first answer assigned.
    EXPECT_EQ(server.ConfigRequests().at(1).at("runningAbTesting"), "pace");

    Play("pause");
    // The total time goes by itself to the single-record address rather than with a batch, so
    // `Arrived` would not wait for it.
    Until([&] { return !server.Requests(TestServer::kSingle).empty(); });
    EXPECT_EQ(Describe(server.Records(TestServer::kSingle).at(0)), "USER_TOTAL_TIME");
}

TEST_F(Analytics, RewardsPurchasesAndLaterCoursesAreReported) {
    Play(R"(record DataUser {"CompletedTutorial": true}
            pref profile_data {"Level": 2}
            pref mission_data {"InprogressMission": {"5": 3}})");
    Connect();
    Play(R"(until tappable HomeScreen/bonusButton
            tap bonusButton
            wait 0.5
            tap PopupBonus/receiveButton
            until tappable dailyButton
            tap dailyButton
            until tappable PopupDailyMissions/btnClose
            tap MissionItem[4]/receiveButton
            wait 4
            tap PopupDailyMissions/btnClose)");
    EXPECT_EQ(Arrived(),
              (Lines{"day 0", "Sink bonus popup_bonus money 3000", "Sink mission daily_mission money 1500"}));

    Play(R"(include steps/await_order.play
            seed 1
            until tappable PopupPrepare/playButton
            tap PopupPrepare/playButton
            include steps/make_tea.play
            until tappable ScreenComplete/btnNext
            tap ScreenComplete/btnNext
            until scene BurgerGame)");
    // The result is dropped on purpose: the call marks the tea game's records as seen, so that the
    // next list starts with the burger.
    Arrived();
    Play(R"(include steps/pick_first.play
            include steps/pick_first.play
            include steps/pick_first.play
            include steps/pick_first.play
            include steps/pick_first.play
            include steps/buy_fourth.play
            include steps/pick_first.play
            until tappable ScreenComplete/btnNext
            tap ScreenComplete/btnNext
            include steps/make_pizza.play)");
    // The bought top bun is the one item under `Source`, and it gives two records, one for the
    // game and one for the purchase. The pizza reports the game alone, without its items.
    EXPECT_EQ(Arrived(), (Lines{
                             "Sink burger_game burger/bottom_bun/sesame_icon item_ingame 1",
                             "Sink burger_game burger/meat/beef_icon item_ingame 1",
                             "Sink burger_game burger/cheese/cheddar_icon item_ingame 1",
                             "Sink burger_game burger/vegetable/lettuce_icon item_ingame 1",
                             "Sink burger_game burger/sauce/ketchup_icon item_ingame 1",
                             "Source burger_game burger/top_bun/berry_icon item_ingame 1",
                             "Source buy_item burger/top_bun/berry_icon item_ingame 1",
                             "Sink burger_game burger/decor/flag_icon item_ingame 1",
                             "burger_play",
                             "pizza_play",
                         }));
}

TEST_F(Analytics, TheSideGamesAreReported) {
    Play(R"(record DataUser {"CompletedTutorial": true}
            pref profile_data {"Level": 3})");
    Connect();
    Play(R"(include steps/work_shift.play
            include steps/confirm_bill.play
            include steps/order_meal.play
            include steps/eat_meal.play)");
    Lines expected = {"day 0"};
    // Ten records in all: the day, six bonuses, then the job, the meal's price and the restaurant.
    for (const int bonus : {100, 150, 200, 250, 300, 500}) {
        expected.push_back("Sink job playing_job money " + std::to_string(bonus));
    }
    expected.insert(expected.end(), {"job_play", "Source pay_food pay_food food_restaurant 830", "restaurant_play"});
    EXPECT_EQ(Arrived(), expected);
}

TEST_F(Analytics, AWatchedAdIsReported) {
    // Undoes the fixture's `available: false` before the game starts; without it no ad could come
    // up to be watched.
    Play(R"(record DataUser {"CompletedTutorial": true, "IsFirstLuckWheel": false}
            services {"available": true, "consent": "granted"})");
    Connect();
    Play(R"(until tappable HomeScreen/luckyWheelButton
            tap luckyWheelButton
            until tappable LuckyWheelPopup/spinButton
            tap LuckyWheelPopup/spinButton
            include steps/watch_ad.play)");
    // Banners are reported as they refresh, which depends on how long the server has taken.
    EXPECT_EQ(std::ranges::count(Arrived(), "Reward spind_ads 1"), 1);
}

// Boots with update limits for Android in the server's configuration. The game's version is held
// against them: below the minimum the popup can't be dismissed, below the target it can.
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
    // The popup's button has to follow the device's language: Spanish gives `Actualizar`.
    platform::Get<platform::Device>().language = "Spanish";
    Play(R"(until tappable VantorPopupForceUpdate/updateButton
            expect text VantorPopupForceUpdate/textUpdate1 Actualizar
            tap VantorPopupForceUpdate/updateButton
            until shown VantorPopupForceUpdate/textTitle 0.1)");
    EXPECT_EQ(events.Take("url"), std::vector<std::string>{"market://details?id=games.snackcast"});
    // One target means that nothing but the update button can be tapped, neither a cancel button
    // nor the screen behind.
    EXPECT_EQ(Play("look").at("targets").size(), 1u);
}

TEST_F(ForceUpdate, BelowTheTargetItCanBePutOff) {
    BootWith("", "99", "https://store.example/snackcast");
    // A language without a translation falls back to English.
    platform::Get<platform::Device>().language = "Unknown";
    // Updating opens the store but leaves the popup up, so that it can still be cancelled; the two
    // clicks are one for each button.
    Play(R"(until tappable VantorPopupForceUpdate/cancelButton
            expect text VantorPopupForceUpdate/textCancel Later
            tap VantorPopupForceUpdate/updateButton
            tap VantorPopupForceUpdate/cancelButton
            expect event sound click 2
            until gone VantorPopupForceUpdate 0.1)");
    EXPECT_EQ(events.Take("url"), std::vector<std::string>{"https://store.example/snackcast"});

    // The game's own version is neither below the minimum nor below the target, so equal limits
    // bring no popup.
    BootWith(platform::Application::version(), platform::Application::version());
    Play("wait 1\n until gone VantorPopupForceUpdate 0.1");
}

}  // namespace
