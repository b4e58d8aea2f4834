/*
 * Starts the game at a chosen time without a loading screen, and reads the SDK's queue back as
 * parsed records for the tests to compare.
 */
#include "sdk/sdk_test.h"

#include "sdk/load_hooks.h"
#include "sdk/transport/log_send_service.h"
#include "sdk/vantor_main.h"

using namespace engine;
using namespace sdk;

void SdkTest::Launch(std::string_view services, const std::string& now) {
    Restart(services);
    // Has to follow Restart, which gives the new engine a time of its own.
    Calendar::Simulate(Calendar::Parse(now).value());
    scene::Register("Empty", [](Node&) {});
    LoadHooks hooks;
    AddLoadHooks(hooks, {});
    engine->Start("Empty", hooks);
}

void SdkTest::Boot(std::string_view services, const std::string& now) {
    Launch(services, now);
    Until(VantorMain::InitComplete);
}

void SdkTest::Until(const std::function<bool()>& condition) {
    Await(condition, [this] { engine->Step(0); });
}

std::vector<Json> SdkTest::Queued() {
    std::vector<Json> records;
    // Without a service yet, the list is empty.
    if (const LogSendService* service = LogSendService::Existing()) {
        for (const auto& wrapper : service->waiting()) records.push_back(Json::parse(wrapper->data));
    }
    return records;
}

void OnlineTest::Drain() {
    // Frames move the game's clock, which has to reach the next batch.
    Await([] { return LogSendService::Instance().waiting().empty(); }, [this] { Frames(); });
}

void ExpectHas(const Json& object, std::string_view members) {
    const Json wanted = Json::parse(members);
    // An absent member fails even where null is wanted.
    for (const auto& [name, value] : wanted.items()) EXPECT_EQ(object.value(name, Json("(missing)")), value) << name;
}
