#include <nlohmann/json.hpp>

#include "engine/base/time.h"
#include "platform/desktop/desktop.h"
#include "platform/links.h"
#include "platform/network.h"
#include "platform/services.h"
#include "platform/toasts.h"
#include "support/engine_test.h"

namespace {

using Desktop = EngineTest;

TEST_F(Desktop, AToastReplacesTheLastAndLeavesWhileTheGameStandsStill) {
    // Game time stands still from here on, so the toast has to be timed by another clock.
    engine::Time::SetScale(0);
    engine->SetCovered(true);
    platform::toasts().Show("One");
    platform::toasts().Show("Two");
    Wait(1.9);
    // One child means that the second toast took the place of the first. It leaves between 1.9 and
    // 2.1 seconds after it was shown.
    EXPECT_EQ(engine::scene::DeviceRoot().children().size(), 1u);
    Wait(0.2);
    EXPECT_TRUE(engine::scene::DeviceRoot().children().empty());
}

TEST_F(Desktop, OnlyWebLinksAreForTheBrowser) {
    platform::links().OpenUrl("https://example.com/");
    EXPECT_TRUE(events.Take("toast").empty());
    platform::links().OpenUrl("file:///bin/sh");
    EXPECT_EQ(events.Take("toast").size(), 1u);
    // Both addresses are recorded as requests, though only the second brought up a toast.
    EXPECT_EQ(events.Take("url").size(), 2u);
}

TEST_F(Desktop, AHostOnThisMachineIsReachableUntilTheNetworkIsSwitchedOff) {
    Restart(R"({"config_host": "http://127.0.0.1:9"})");
    EXPECT_TRUE(platform::network().reachable());
    platform::desktop::SwitchNetwork(false);
    EXPECT_FALSE(platform::network().reachable());
}

TEST_F(Desktop, ServicesAreOverriddenKeyByKeyAndChecked) {
    Restart(R"({"remote": {"ads_interval": 5}})");
    EXPECT_EQ(platform::services()["remote"]["ads_interval"], 5);
    // A neighbouring key keeps its default, so the merge goes into the nested object and does not
    // replace it.
    EXPECT_EQ(platform::services()["remote"]["time_load_startapp"], 2);
    for (const char* bad : {"[]", R"({"remote": 1})", R"({"consent": "maybe"})", R"({"fill": null})"}) {
        // A new copy for each bad input, so that nothing half merged by one reaches the next.
        nlohmann::json services = platform::services();
        EXPECT_THROW(platform::MergeServices(services, nlohmann::json::parse(bad)), std::runtime_error) << bad;
    }
}

}  // namespace
