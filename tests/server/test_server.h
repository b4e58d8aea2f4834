// A real HTTP server on loopback that plays the game's hosts, well or badly, and keeps what it is sent.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

class TestServer {
public:
    static constexpr auto kConfig = "/ruxogateway/abtestingservice/sdk-request/get-config";
    static constexpr auto kBatch = "/batch/event-log-v2";
    static constexpr auto kSingle = "/event-log-v2";

    enum class Manner {
        Plain,
        /// Holds its reply back until it is told another answer for the path.
        Hang,
        CloseHalfWay,
        Endless,
    };

    struct Answer {
        /// Of a redirect, where it leads.
        std::string body;
        int status = 200;
        Manner manner = Manner::Plain;
    };

    struct Request {
        std::string body;
        std::map<std::string, std::string> headers;
        /// The path with its query.
        std::string target;
    };

    enum class Scheme {
        Http,
        /// With a certificate that is right in every way, but that nobody has vouched for.
        SelfSignedHttps,
    };

    /// Starts by accepting everything, and with an empty configuration.
    explicit TestServer(Scheme scheme = Scheme::Http);
    ~TestServer();

    std::string host() const;
    /// What makes the game use this server, to lay over the services file.
    std::string services() const;

    void SetAnswer(const std::string& path, Answer answer);
    void AcceptBatches();
    /// While it does not listen, connections are refused.
    void SetListening(bool listening);

    std::vector<Request> Requests(const std::string& path) const;

    // These two fail the test unless all that came has exactly the members and the nesting that the servers expect.

    std::vector<nlohmann::ordered_json> ConfigRequests() const;
    /// The records that came to `kBatch` or `kSingle`, in order, each with its wrapper's "event" added.
    std::vector<nlohmann::ordered_json> Records(const std::string& path = kBatch) const;

private:
    struct State;
    std::unique_ptr<State> _state;
};
