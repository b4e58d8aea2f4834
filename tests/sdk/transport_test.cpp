/*
 * Tests how records travel from the queue to the server, and what becomes of them when the
 * network, the server or the game stops. Send numbers the records by their amounts, and AmountsOf
 * reads the numbers back from the queue or from the server, so one comparison shows loss,
 * repetition and wrong order together. The fixture has used up one batch before a test begins, so
 * counts of batches start at 1. The last two tests look at single requests and at certificates.
 */
#include <numeric>

#include "platform/desktop/desktop.h"
#include "sdk/actions/http_request.h"
#include "sdk/bad_answers.h"
#include "sdk/records/resource_log.h"
#include "sdk/sdk_test.h"

using namespace sdk;
using namespace std::chrono_literals;
using Manner = TestServer::Manner;

namespace {

// The numbers from `first` up to, but not including, `end`, which must not be smaller than
// `first`.
std::vector<int> Numbers(int first, int end) {
    std::vector<int> numbers(end - first);
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

/// Why a request fails; empty if it does not.
std::string FailureOf(HttpRequest::Options options) {
    // rethrow_exception never returns, so there is nothing to return after the try. An exception
    // of another type than VSdkException leaves this function and fails the test.
    HttpRequest request(std::move(options));
    if (request.InvokeAndGet() || request.Done()) return "";
    try {
        std::rethrow_exception(request.Exception());
    } catch (const VSdkException& failure) {
        return failure.what();
    }
}

/// Records are told apart by their amounts.
struct SdkTransport : OnlineTest {
    /// Starts after the day's retention record has gone.
    SdkTransport() {
        Boot(server.services());
        // Until lets no game time pass, so the wait for the next batch starts with the test's own
        // first frame.
        Until([&] { return batches() == 1 && Queued().empty(); });
    }

    static void Send(int first, int end) {
        for (const int number : Numbers(first, end)) VResourceLog(FlowType::Sink, "test", "coin", "", number).Send();
    }

    static std::vector<int> AmountsOf(const std::vector<Json>& records) {
        std::vector<int> amounts;
        for (const Json& record : records) {
            if (record.contains("amount")) amounts.push_back(record.at("amount"));
        }
        return amounts;
    }

    std::size_t batches() const { return server.Requests(TestServer::kBatch).size(); }
    void AwaitBatches(std::size_t more) {
        // `total` is worked out once, when the lambda is made; later batches are measured against
        // that fixed number. The server counts a request when it arrives, so a batch may still be
        // without its answer when this returns.
        Await([&, total = batches() + more] { return batches() >= total; }, [&] { Frames(); });
    }
};

TEST_F(SdkTransport, RecordsLeaveTogetherFifteenSecondsAfterTheLastBatch) {
    Send(0, 3);
    Wait(14.9);
    EXPECT_EQ(Queued().size(), 3u);
    Drain();
    EXPECT_EQ(batches(), 2u);
    EXPECT_EQ(AmountsOf(server.Records()), Numbers(0, 3));
}

TEST_F(SdkTransport, OfflineRecordsArriveInOrderUpToTheCapAfterStopsAndARestart) {
    platform::desktop::SwitchNetwork(false);
    Send(0, 100);
    Wait(40);
    engine->SetCovered(true);
    // Covering the game moves the queue into the pool. Uncovering it takes the records back and
    // removes the key, so that they do not exist twice.
    EXPECT_TRUE(Queued().empty());
    Send(100, 105);
    engine->SetCovered(false);
    EXPECT_FALSE(pool().HasKey("Request_Queue"));
    Send(105, 140);
    engine->SetPaused(true);
    Send(140, 149);

    server.SetListening(false);
    Boot(server.services());
    Send(149, 150);
    Wait(40);
    server.SetListening(true);
    Drain();
    EXPECT_EQ(batches(), 2u);
    // Amounts 49 to 149 arrive: the newest hundred of the 149 sent before the restart, then the
    // one sent after it. All 101 come in a single batch.
    EXPECT_EQ(AmountsOf(server.Records()), Numbers(49, 150));
}

TEST_F(SdkTransport, ABatchStaysQueuedThroughEveryBadAnswer) {
    Send(0, 2);
    for (const auto& answer : BadAnswers()) {
        server.SetAnswer(TestServer::kBatch, answer);
        // Runs never overlap, so the first of these two has been dealt with.
        AwaitBatches(2);
        ASSERT_EQ(AmountsOf(Queued()), Numbers(0, 2)) << answer.body.substr(0, 30);
    }
    // An answer that names failed records still settles the batch: the queue empties, and the
    // failure only goes to the log.
    server.SetAnswer(TestServer::kBatch,
                     {R"({"failCount": 1, "errors": [{"data": "that one", "exception": "too odd"}]})"});
    Drain();
    engine->Quit();
    EXPECT_TRUE(log.Logged("that one has been sent failed with the response of: too odd"));
}

TEST_F(SdkTransport, ASlowBatchTakesOnlyItsOwnRecordsOutOfTheQueue) {
    server.SetAnswer(TestServer::kBatch, {.manner = Manner::Hang});
    Send(0, 60);
    AwaitBatches(1);
    Send(60, 150);
    Wait(40);
    // The fixture's batch and the one that hangs. While that one has no answer, no other sets out,
    // though 40 seconds go by.
    EXPECT_EQ(batches(), 2u);
    server.AcceptBatches();
    Drain();
    EXPECT_EQ(AmountsOf(server.Records()), Numbers(0, 150));
}

// The server has received records 0 and 1, but without an answer they count as unsent. They are
// back in the queue after the restart, ahead of record 2.
TEST_F(SdkTransport, QuittingAbandonsRequestsThatHangAndKeepsTheirRecords) {
    server.SetAnswer(TestServer::kBatch, {.manner = Manner::Hang});
    server.SetAnswer(TestServer::kSingle, {.manner = Manner::Hang});
    Send(0, 2);
    AwaitBatches(1);
    // Waiting for them would take their whole time-out of a minute.
    const auto limit = std::chrono::steady_clock::now() + 30s;
    Launch();
    EXPECT_LT(std::chrono::steady_clock::now(), limit);
    Send(2, 3);
    EXPECT_EQ(AmountsOf(Queued()), Numbers(0, 3));
}

TEST_F(SdkTransport, EachStopPostsTheTimeInTheForeground) {
    for (const std::size_t stop : {1, 2}) {
        Wait(stop == 1 ? 95.2 : 5);
        engine->SetPaused(true);
        // No frames run here, so the post has to leave without the game loop.
        Await([&] { return server.Requests(TestServer::kSingle).size() == stop; });
        // The minute spent paused must not count: the second stop reports 5 seconds, and 95 + 5 =
        // 100 in total.
        Wait(60);
        engine->SetPaused(false);
    }
    const auto records = server.Records(TestServer::kSingle);
    ExpectHas(records[0], R"({"gameMode$": "USER_TOTAL_TIME", "sessionTime": 95})");
    ExpectHas(records[1], R"({"sessionTime": 5, "modeTotalTime": 100})");
    engine->Quit();
    EXPECT_FALSE(log.Logged("has been sent failed"));
}

TEST_F(SdkTransport, TheRemoteSwitchHoldsBackSingleRecordsOnly) {
    server.SetAnswer(TestServer::kConfig, {R"({"configs": {"vCoreAnalyticShouldNotSendLogToServer": true}})"});
    // This run started before the switch was set, so its stop still posts. The next Boot fetches
    // the new configuration, and the count stays at 1 even after quitting.
    engine->SetPaused(true);
    Await([&] { return server.Requests(TestServer::kSingle).size() == 1; });
    Boot(server.services());
    Send(0, 1);
    Drain();
    engine->Quit();
    EXPECT_EQ(AmountsOf(server.Records()), Numbers(0, 1));
    EXPECT_EQ(server.Requests(TestServer::kSingle).size(), 1u);
}

TEST_F(OnlineTest, AFailedRequestKeepsItsReason) {
    server.SetAnswer("/broken", {.body = "oops", .status = 500});
    server.SetAnswer("/slow", {.manner = Manner::Hang});
    // The reason is the name of the status with the body directly behind it.
    EXPECT_EQ(FailureOf({.URL = server.host() + "/broken"}), "InternalServerErroroops");
    EXPECT_NE(FailureOf({.URL = server.host() + "/slow", .Timeout = 50ms}), "");
    EXPECT_NE(FailureOf({.URL = "file:///dev/null"}), "");

    // No answer was set for this path, so the server replies with its default, status 200 and an
    // empty body. A blank JsonBody is sent as no body at all, and without a Content-Type.
    EXPECT_EQ(FailureOf({.URL = server.host() + "/fine", .JsonBody = "  ", .Headers = {{"Token", "7"}}}), "");
    const TestServer::Request blank = server.Requests("/fine").at(0);
    EXPECT_EQ(blank.body, "");
    EXPECT_EQ(blank.headers.at("Token"), "7");
    EXPECT_FALSE(blank.headers.contains("Content-Type"));
}

// The server notes a request only after the TLS handshake, so empty lists mean that the client
// gave up before sending any. `impostor` is gone before the fixture's engine is, which is why the
// test quits the game itself.
TEST_F(SdkTest, AServerWithAnUntrustedCertificateGetsNothing) {
    TestServer impostor(TestServer::Scheme::SelfSignedHttps);
    Boot(impostor.services());
    const std::string failure = FailureOf({.URL = impostor.host() + TestServer::kBatch, .JsonBody = "[]"});
    EXPECT_NE(failure.find("certificate"), std::string::npos) << failure;

    // By the end of this, the configuration, a batch and the time in the foreground have all been tried.
    Until([] { return !Queued().empty(); });
    Wait(1);
    engine->Quit();
    for (const auto* path : {TestServer::kConfig, TestServer::kBatch, TestServer::kSingle}) {
        EXPECT_TRUE(impostor.Requests(path).empty()) << path;
    }
    EXPECT_TRUE(pool().HasKey("Request_Queue"));
}

}  // namespace
