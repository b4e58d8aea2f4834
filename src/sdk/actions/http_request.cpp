/*
 * Sends one HTTP request with libcurl and blocks until it ends. `Work` turns anything but a 2xx
 * reply into an exception, which `StartAction::Invoke` stores; `Fetch` throws it again for callers
 * that want the body or an error at once. The transfers share one `HttpClient` for the library's
 * global state, but each has its own handle.
 */
#include "sdk/actions/http_request.h"

#include <curl/curl.h>

#include "platform/network.h"
#include "sdk/actions/workers.h"
#include "sdk/util/exception.h"
#include "sdk/util/text.h"

namespace sdk {
namespace {

/// How soon a request notices that the game has given up on it.
constexpr int kPollMilliseconds = 10;
// Matters only to requests that set `FollowRedirects`.
constexpr long kMostRedirects = 5;

// Frees a C handle when it goes out of scope, also when `Check` throws halfway through.
template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* handle) { Free(handle); })>;

std::string StatusName(long status) {
    static const std::map<long, std::string> kNames = {
        {301, "MovedPermanently"},
        {302, "Found"},
        {303, "SeeOther"},
        {304, "NotModified"},
        {307, "TemporaryRedirect"},
        {308, "PermanentRedirect"},
        {400, "BadRequest"},
        {401, "Unauthorized"},
        {402, "PaymentRequired"},
        {403, "Forbidden"},
        {404, "NotFound"},
        {405, "MethodNotAllowed"},
        {406, "NotAcceptable"},
        {407, "ProxyAuthenticationRequired"},
        {408, "RequestTimeout"},
        {409, "Conflict"},
        {410, "Gone"},
        {411, "LengthRequired"},
        {412, "PreconditionFailed"},
        {413, "RequestEntityTooLarge"},
        {414, "RequestUriTooLong"},
        {415, "UnsupportedMediaType"},
        {422, "UnprocessableEntity"},
        {429, "TooManyRequests"},
        {500, "InternalServerError"},
        {501, "NotImplemented"},
        {502, "BadGateway"},
        {503, "ServiceUnavailable"},
        {504, "GatewayTimeout"},
        {505, "HttpVersionNotSupported"},
    };
    // A status without a name is given as its number, so 418 becomes "418".
    const auto name = kNames.find(status);
    return name == kNames.end() ? std::to_string(status) : name->second;
}

/// What all requests of the process share.
class HttpClient {
public:
    struct Reply {
        long status = 0;
        std::string body;
    };

    static const HttpClient& Shared() {
        // Built on first use, and by one thread even if several ask at once. If the constructor
        // throws, the next call tries again.
        static const HttpClient client;
        return client;
    }

    Reply Send(const HttpRequest::Options& request) const {
        Reply reply;
        // Declared before `transfer` so that it is destroyed after it: the handle refers to this
        // list without copying it.
        Owned<curl_slist, curl_slist_free_all> headers;
        const auto addHeader = [&](const std::string& line) {
            // Appending returns the list's head. The old pointer is released first, or `reset`
            // would free the very list that has just been extended.
            headers.reset(curl_slist_append(headers.release(), line.c_str()));
        };
        const Owned<CURL, curl_easy_cleanup> transfer(curl_easy_init());
        // The library reads its options as C varargs, so a number must be passed as exactly a
        // `long`; hence the casts and suffixes below.
        const auto set = [&](CURLoption option, auto value) { Check(curl_easy_setopt(transfer.get(), option, value)); };

        // A name with no value keeps the library from adding that header on its own.
        addHeader("Accept:");
        addHeader("Expect:");
        // A body of mere blanks counts as none. The library keeps just a pointer to the body,
        // which holds because `request` outlives the transfer. A body makes the request a POST,
        // but `CURLOPT_CUSTOMREQUEST` then puts in the method's real name, such as PUT.
        if (!Trim(request.JsonBody).empty()) {
            addHeader("Content-Type: application/json; charset=utf-8");
            set(CURLOPT_POSTFIELDS, request.JsonBody.c_str());
        } else if (request.RequestType == "POST") {
            addHeader("Content-Length: 0");
        }
        for (const auto& [name, value] : request.Headers) addHeader(name + ": " + value);

        set(CURLOPT_URL, request.URL.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_CUSTOMREQUEST, request.RequestType.c_str());
        set(CURLOPT_HTTPHEADER, headers.get());
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.Timeout.count()));
        set(CURLOPT_FOLLOWLOCATION, long{request.FollowRedirects});
        set(CURLOPT_MAXREDIRS, kMostRedirects);
        set(CURLOPT_NOSIGNAL, 1L);
        // Without this, giving up would wait for a name lookup that hangs.
        set(CURLOPT_QUICK_EXIT, 1L);
        set(CURLOPT_WRITEFUNCTION, &Receive);
        set(CURLOPT_WRITEDATA, &reply.body);

        // Throws if the transfer itself fails. A reply such as 404 counts as a success here, and
        // `Work` judges it by its status.
        Check(Perform(transfer.get()));
        curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &reply.status);
        return reply;
    }

private:
    HttpClient() { Check(curl_global_init(CURL_GLOBAL_DEFAULT)); }
    ~HttpClient() { curl_global_cleanup(); }

    static void Check(CURLcode outcome) {
        if (outcome != CURLE_OK) throw VSdkException(curl_easy_strerror(outcome));
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* target) {
        auto& body = *static_cast<std::string*>(target);
        // Checked before each piece is added, so the body never exceeds the limit; a reply of
        // exactly that length still passes. The error value makes the library end the transfer,
        // and `Send` throws.
        if (body.size() + count > HttpRequest::kLongestReply) return CURL_WRITEFUNC_ERROR;
        body.append(bytes, count);
        return count;
    }

    /// Drives the transfer by hand, because the library's blocking call cannot be broken off promptly.
    static CURLcode Perform(CURL* transfer) {
        const Owned<CURLM, curl_multi_cleanup> driver(curl_multi_init());
        curl_multi_add_handle(driver.get(), transfer);
        int running = 0;
        // Looks for abandonment before every step, and no wait lasts longer than the poll time.
        // Once nothing is running, the loop ends without another wait.
        while (!Workers::abandoned() && curl_multi_perform(driver.get(), &running) == CURLM_OK && running > 0) {
            curl_multi_poll(driver.get(), nullptr, 0, kPollMilliseconds, nullptr);
        }
        int unread = 0;
        // There is a message only if the transfer has ended. If it was broken off there is none,
        // and it is reported as aborted. The result must be read before the handle is removed,
        // since that makes the message invalid.
        const CURLMsg* ending = curl_multi_info_read(driver.get(), &unread);
        const CURLcode outcome = ending ? ending->data.result : CURLE_ABORTED_BY_CALLBACK;
        curl_multi_remove_handle(driver.get(), transfer);
        return outcome;
    }
};

}  // namespace

std::string Endpoint(std::string_view host, std::string_view path) {
    // Stays empty, without the path, so that `Work` can tell that no host is set.
    if (host.empty()) return "";
    // "host/" and "/path" give "host/path". No slash is put in, so the path must bring its own.
    if (host.ends_with('/')) host.remove_suffix(1);
    return std::string(host).append(path);
}

std::optional<std::string> HttpRequest::InvokeAndGet() {
    // Runs on the calling thread and past the queue. A failure doesn't throw but leaves no result.
    Invoke();
    return Result();
}

std::string HttpRequest::Fetch(Options options) {
    HttpRequest request(std::move(options));
    const std::optional<std::string> body = request.InvokeAndGet();
    // No body means that `Work` threw before it set the result, so there is an exception to pass
    // on. An empty body is a good reply, which is refused separately.
    if (!body) std::rethrow_exception(request.Exception());
    if (body->empty()) throw VSdkException("The reply is empty");
    return *body;
}

void HttpRequest::Work() {
    if (_options.URL.empty()) throw VSdkException("No host is set");
    if (!platform::network().reachable()) throw VSdkException("There is no network");
    HttpClient::Reply reply = HttpClient::Shared().Send(_options);
    // Integer division lets 200 to 299 through. A 304, or a redirect that isn't followed, is an
    // error like 404. The message is the status name with the reply's body right behind it.
    if (reply.status / 100 != 2) throw VSdkException(StatusName(reply.status) + reply.body);
    _result.Set(std::move(reply.body));
}

}  // namespace sdk
