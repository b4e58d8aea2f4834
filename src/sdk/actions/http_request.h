// One HTTP or HTTPS request, which blocks the thread that invokes it. Certificates are verified.
#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/actions/action.h"

namespace sdk {

/// The address of a path on a host such as "https://example.com"; empty, and so unreachable, if the host is.
std::string Endpoint(std::string_view host, std::string_view path);

class HttpRequest final : public StartAction {
public:
    /// A longer reply fails the request.
    static constexpr std::size_t kLongestReply = 1 << 20;

    struct Options {
        std::string RequestType = "POST";
        std::string URL;
        /// A blank one is not sent.
        std::string JsonBody;
        std::map<std::string, std::string> Headers;
        std::chrono::milliseconds Timeout = std::chrono::seconds(100);
        bool FollowRedirects = false;
    };

    explicit HttpRequest(Options options) : _options(std::move(options)) {}

    /// The body of the reply; nothing unless the request succeeded.
    std::optional<std::string> Result() const { return _result.Get(); }
    std::optional<std::string> InvokeAndGet();

    /// The body of the reply. Throws if the request fails or the body is empty.
    static std::string Fetch(Options options);

private:
    void Work() override;

    Options _options;
    Guarded<std::optional<std::string>> _result;
};

}  // namespace sdk
