/*
 * Plays the game's hosts on loopback and checks the shape of what they receive. The HTTP library
 * calls State::Serve on its own threads, which notes each request and replies with the answer set
 * for its path. The test's thread changes answers and reads requests through TestServer, and a
 * mutex in State guards what both sides use. Requests hands out the raw requests, while
 * ConfigRequests and Records parse them and fail the test over an unexpected shape.
 */
#include "server/test_server.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/x509.h>

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

using Json = nlohmann::ordered_json;

namespace {

constexpr auto kLoopback = "127.0.0.1";

// Ends with a space so that a kind's own names can be appended directly.
constexpr auto kHeader =
    "uuid appVersion$ abTestingValue$ abTestingVariable$ accountId$$ installVersion$ installDay$ retentionDay$ "
    "deviceId gameId gameName platform level sdkVersion clientCreateDate inAppCount adCount apiId advertisingId idFv "
    "deviceOs deviceName deviceModel screenWidth screenHeight screenDpi deviceGpu deviceCpu language appsflyerId "
    "appsflyerAdgroupID appsflyerOrigCost appsflyerAfCostCurrency appsflyerIsFirstLaunch appsflyerCampaignID "
    "appsflyerAfCid appsflyerMediaSource appsflyerAdvertisingID appsflyerAfStatus appsflyerCostCentsUsd "
    "appsflyerAfCostValue appsflyerAfCostModel appsflyerAfAD appsflyerIsRetargeting appsflyerAdgroup adjustID "
    "adjustTrackerToken adjustNetwork adjustCampaign adjustAdGroup adjustCreative adjustCostType adjustCostAmount "
    "adjustCostCurrency ";
// The number of names in kHeader, to be changed together with it.
constexpr std::size_t kHeaderSize = 54;

const std::map<std::string, std::string> kOwnFields = {
    {"v_sdk_action_data", "aFrom$ aTo$ aTime sessionId sessionUid"},
    {"v_sdk_ads_data", "type$ adWhere$ currentLevel adPrecision adCountry adNetwork adMediation adRev typeCount adLtv"},
    {"v_sdk_funnel_data", "funnelName$ funnelDay$ priority$ action currentLevel"},
    {"v_sdk_in_app_data",
     "productId$ where$ price currencyCode localizedPrice isoCurrencyCode transactionId purchaseToken currentLevel "
     "inAppLtv maxInApp ltvIsoCurrencyCode"},
    {"v_sdk_level_data", "currentLevel$ difficulty$ status$ duration wave failCount playCount"},
    {"v_sdk_property_data", "pName$ pValue$ priority currentLevel"},
    {"v_sdk_resource_data", "flowType$ itemType$ currency$ itemId amount currentLevel"},
    {"v_sdk_retention_data", "day localDate"},
    {"v_sdk_session_data", "gameMode$ sessionId sessionTime currentLevel modeTotalTime"},
};

constexpr auto kProperties =
    "platform appversion deviceId deviceName deviceOs firstLogin installVersion accountId level adLtv interAdCount "
    "rewardAdCount inAppCount inAppMax inAppTotal inAppCurrency retentionDay";

using Names = std::vector<std::string>;

// Splits at any run of white space, so the space at the end of kHeader yields no empty name.
Names Split(const std::string& words) {
    std::istringstream stream(words);
    return {std::istream_iterator<std::string>(stream), {}};
}

// The names come in the order in which they were sent, because ordered_json keeps it.
// ConfigRequests relies on that.
Names NamesIn(const Json& object) {
    Names names;
    for (const auto& member : object.items()) names.push_back(member.key());
    return names;
}

// Compares without regard to order. The sets need round brackets: with braces they would be sets
// of two iterators.
void ExpectMembers(const Json& object, const std::string& words) {
    const Names found = NamesIn(object), wanted = Split(words);
    EXPECT_EQ(std::set(found.begin(), found.end()), std::set(wanted.begin(), wanted.end()));
}

Json ParseBody(const TestServer::Request& request) {
    EXPECT_TRUE(request.headers.at("Content-Type").starts_with("application/json"));
    return Json::parse(request.body);
}

// Takes a record out of its wrapper, where it is JSON text inside a JSON string. The URL names the
// single path even for records that came in a batch. An event that kOwnFields does not know makes
// `at` throw.
Json Unwrap(const Json& wrapper, const std::string& host) {
    ExpectMembers(wrapper, "data clientSendTime event packageName platform URL");
    EXPECT_EQ(wrapper.at("URL"), host + TestServer::kSingle);
    EXPECT_EQ(wrapper.at("packageName"), "games.snackcast");
    EXPECT_EQ(wrapper.at("platform"), "android");

    Json record = Json::parse(wrapper.at("data").get<std::string>());
    const std::string& own = kOwnFields.at(wrapper.at("event"));
    ExpectMembers(record, kHeader + own);
    // The sets above would hide a name listed both in the header and among a kind's own. The sizes
    // have to add up as well: a retention record has 54 + 2 = 56 members.
    EXPECT_EQ(record.size(), kHeaderSize + Split(own).size());
    EXPECT_EQ(wrapper.at("clientSendTime"), record.at("clientCreateDate"));
    // Added after the checks, since it is not part of what was sent.
    record["event"] = wrapper.at("event");
    return record;
}

// Issuer and subject are the same name, which makes the certificate self-signed. It is valid from
// an hour ago to an hour from now. Signing comes last because the signature covers all the fields
// set before it. The server's context holds its own references to the certificate and key, so both
// pointers can let go here.
std::unique_ptr<httplib::Server> MakeSelfSignedServer() {
    constexpr long kHour = 3600;
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kLoopback), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kHour);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kHour);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

struct TestServer::State {
    // Notes the request before it waits, so a test can see one that hangs. The wait gives up the
    // mutex, and the answer is read only afterwards: a held request gets the answer that released
    // it, not the one set when it came. A path without an answer gets the default one.
    void Serve(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        requests[request.path].push_back(
            {request.body, {request.headers.begin(), request.headers.end()}, request.target});
        changed.wait(lock, [&] { return closing || answers[request.path].manner != Manner::Hang; });

        const Answer answer = answers[request.path];
        response.status = answer.status;
        if (answer.manner == Manner::CloseHalfWay) {
            // Announces twice the length of the body, sends the body once and breaks off. The
            // lambda has its own copy of the answer because it runs after Serve has returned.
            response.set_content_provider(answer.body.size() * 2, "text/plain",
                                          [answer](auto, auto, httplib::DataSink& sink) {
                                              sink.write(answer.body.data(), answer.body.size());
                                              return false;
                                          });
        } else if (answer.manner == Manner::Endless) {
            // Sends 64 KiB of spaces at a time and never reports the end, so it goes on until a
            // write fails.
            response.set_chunked_content_provider("text/plain", [](auto, httplib::DataSink& sink) {
                const std::string filler(1 << 16, ' ');
                return sink.write(filler.data(), filler.size());
            });
        } else if (answer.status / 100 == 3) {
            response.set_redirect(answer.body, answer.status);
        } else {
            response.set_content(answer.body, "text/plain");
        }
    }

    // Changed under the mutex, so that a request about to wait cannot miss the notification.
    void SetClosing(bool value) {
        const std::scoped_lock lock(mutex);
        closing = value;
        changed.notify_all();
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::string, Answer> answers;
    std::map<std::string, std::vector<Request>> requests;
    // Lets held requests go when the server stops. Like the two maps and unlike the members below,
    // it is guarded by the mutex.
    bool closing = false;

    bool secure = false;
    // 0 until the first start, then kept for later ones.
    int port = 0;
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
};

TestServer::TestServer(Scheme scheme) : _state(std::make_unique<State>()) {
    _state->secure = scheme == Scheme::SelfSignedHttps;
    // Keeps a proxy set in the environment from coming between the game and this server.
    setenv("no_proxy", kLoopback, true);
    SetAnswer(kConfig, {"{}"});
    SetAnswer(kSingle, {"Request processed successfully.\n"});
    AcceptBatches();
    SetListening(true);
}

TestServer::~TestServer() {
    // Also joins the thread; destroying a thread that is still joinable would end the program.
    SetListening(false);
}

std::string TestServer::host() const {
    return std::string(_state->secure ? "https://" : "http://") + kLoopback + ":" + std::to_string(_state->port);
}

std::string TestServer::services() const {
    return Json{{"analytics_host", host()}, {"config_host", host() + "/"}}.dump();
}

void TestServer::SetAnswer(const std::string& path, Answer answer) {
    const std::scoped_lock lock(_state->mutex);
    _state->answers[path] = std::move(answer);
    // Wakes the held requests, which look at their path's answer again and go on waiting if it is
    // still Hang.
    _state->changed.notify_all();
}

void TestServer::AcceptBatches() {
    SetAnswer(kBatch, {R"({"successCount": 1, "failCount": 0, "errors": []})"});
}

void TestServer::SetListening(bool listening) {
    State& state = *_state;
    if (listening == (state.server != nullptr)) return;
    // Has to come before `stop` and `join`: the thread cannot finish while a request is held. On a
    // start it clears the flag again, so that Hang works once more.
    state.SetClosing(!listening);
    if (!listening) {
        state.server->stop();
        state.thread.join();
        state.server.reset();
        return;
    }

    state.server = state.secure ? MakeSelfSignedServer() : std::make_unique<httplib::Server>();
    httplib::Server& server = *state.server;
    const auto serve = [&state](const auto& request, auto& response) { state.Serve(request, response); };
    server.Post(".*", serve).Get(".*", serve);
    // The first start takes any free port. Later ones must get the same port back, because the
    // game may still hold addresses from services().
    if (state.port == 0) {
        state.port = server.bind_to_any_port(kLoopback);
    } else if (!server.bind_to_port(kLoopback, state.port)) {
        state.port = -1;
    }
    if (state.port < 0) throw std::runtime_error("The test server has no port to listen on");
    state.thread = std::thread([&server] { server.listen_after_bind(); });
    // Until then, `stop` would do nothing.
    while (!server.is_running()) std::this_thread::yield();
}

std::vector<TestServer::Request> TestServer::Requests(const std::string& path) const {
    // Returns a copy, so the list does not change under the test while more requests come in. A
    // path nobody has asked for gives an empty list.
    const std::scoped_lock lock(_state->mutex);
    return _state->requests[path];
}

std::vector<Json> TestServer::ConfigRequests() const {
    std::vector<Json> bodies;
    for (const Request& request : Requests(kConfig)) {
        // The reference lasts only until the next emplace_back, which may move the elements.
        const Json& body = bodies.emplace_back(ParseBody(request));
        ExpectMembers(body, "runningAbTesting packageName abTestingConfigs campaignMeta properties");
        EXPECT_TRUE(body.at("abTestingConfigs").is_object() && body.at("campaignMeta").is_object());
        // The game's own properties follow these.
        const Names builtIn = Split(kProperties);
        Names leading = NamesIn(body.at("properties"));
        // A list that is too short is filled up with empty names and so fails the comparison,
        // which does depend on order here.
        leading.resize(builtIn.size());
        EXPECT_EQ(leading, builtIn);
    }
    return bodies;
}

// Goes through every request on the path, whatever it was answered, so a batch that came twice
// appears twice. A single request holds one wrapper; a batch is an array of strings, each with the
// JSON text of a wrapper.
std::vector<Json> TestServer::Records(const std::string& path) const {
    std::vector<Json> records;
    for (const Request& request : Requests(path)) {
        const Json body = ParseBody(request);
        if (path == kSingle) {
            records.push_back(Unwrap(body, host()));
            continue;
        }
        EXPECT_TRUE(body.is_array());
        for (const Json& text : body) records.push_back(Unwrap(Json::parse(text.get<std::string>()), host()));
    }
    return records;
}
