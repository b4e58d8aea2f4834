// Fixtures with the SDK on a bare engine: on its own, or with the test server for both of its hosts.
#pragma once

#include "sdk/data/data_pool.h"
#include "server/await.h"
#include "server/test_server.h"
#include "support/engine_test.h"

class SdkTest : public EngineTest {
protected:
    /// Quits and starts again on the same data folder, and runs no frame.
    void Launch(std::string_view services = "{}", const std::string& now = "2027-03-10T09:00:00");
    /// The same, and waits for the gate to open.
    void Boot(std::string_view services = "{}", const std::string& now = "2027-03-10T09:00:00");

    /// Runs frames in which no time passes, so that the speed of other threads does not show in the game's clock.
    void Until(const std::function<bool()>& condition);

    static sdk::VDataPool& pool() { return sdk::VDataPool::Instance(); }
    /// The records that wait to be sent.
    static std::vector<sdk::Json> Queued();
};

class OnlineTest : public SdkTest {
protected:
    /// The game has to quit while its server is still there.
    ~OnlineTest() override { engine.reset(); }

    /// Lets time pass until the queue is empty.
    void Drain();

    TestServer server;
};

/// Expects `object` to have each member of the JSON object `members`.
void ExpectHas(const sdk::Json& object, std::string_view members);
