/*
 * Turns records into JSON bodies and posts them to the analytics host, one by one or as a batch.
 * Both kinds of wrapper go through Post, which waits for the reply and hands it to the wrapper's
 * own ValidateResponse. A record that the server turns down is only logged, while a failure to get
 * or read the reply leaves Send as an exception.
 */
#include "sdk/transport/log_wrapper.h"

#include "engine/base/console.h"
#include "platform/services.h"
#include "sdk/actions/http_request.h"
#include "sdk/actions/workers.h"
#include "sdk/config/analytic_config.h"
#include "sdk/data/device_info_repo.h"
#include "sdk/util/json_util.h"

namespace sdk {
namespace {

constexpr auto kTimeout = std::chrono::seconds(60);

struct MessageProcessErrorInfo {
    std::string exception;
    std::string data;
};

/// The server's receipt for a batch. It also counts successes and failures, which nothing here needs.
struct BatchProcessResponse {
    std::vector<MessageProcessErrorInfo> errors;
};

void from_json(const Json& json, MessageProcessErrorInfo& error) {
    if (!json.is_object()) throw VSdkException("Not a record's error");
    error = {JsonUtil::TextOf(JsonUtil::Member(json, "exception")), JsonUtil::TextOf(JsonUtil::Member(json, "data"))};
}

void from_json(const Json& json, BatchProcessResponse& receipt) {
    if (!json.is_object()) throw VSdkException("Not a batch's receipt");
    // Absent or null errors leave the list empty, and then the whole batch counts as accepted.
    if (const Json& errors = JsonUtil::Member(json, "errors"); !errors.is_null()) errors.get_to(receipt.errors);
}

// The letter is unsigned so that the bytes of UTF-8 text from 0x80 up do not turn negative and
// count as control characters.
bool IsControl(unsigned char letter) {
    return letter < ' ' || letter == 0x7F;
}

void LogRefusal(std::string_view what, std::string_view response) {
    engine::console::Error("{} has been sent failed with the response of: {}", what, response);
}

}  // namespace

void LogWrapper::Post(std::string body) const {
    std::string response = HttpRequest::Fetch({.URL = URL(), .JsonBody = std::move(body), .Timeout = kTimeout});
    // JSON forbids raw control characters inside strings, so a single one in a receipt would make
    // the parse of the whole reply throw.
    std::erase_if(response, IsControl);
    ValidateResponse(response);
}

DataWrapper::DataWrapper(const BaseVantorLog& record)
    : DataWrapper(record.ToJson(), record.CreatedTime(), std::string(record.Event())) {}

DataWrapper::DataWrapper(std::string recordJson, std::int64_t clientSendTime, std::string event)
    : clientSendTime(clientSendTime), event(std::move(event)) {
    // A member of the base class cannot stand in this constructor's initializer list, so it is
    // assigned here.
    data = std::move(recordJson);
}

DataWrapper DataWrapper::Restore(const Json& saved) {
    // A missing member or one of the wrong type throws, and LoadRequests then skips that entry and
    // keeps the others.
    return {saved.at("data").get<std::string>(), saved.at("clientSendTime").get<std::int64_t>(),
            saved.at("event").get<std::string>()};
}

std::string DataWrapper::URL() const {
    return Endpoint(platform::analyticsHost(), "/event-log-v2");
}

void DataWrapper::Send() const {
    if (!AnalyticConfigs::Instance()->vCoreAnalyticShouldNotSendLogToServer) Post(JsonUtil::ToJson(ToJson()));
}

void DataWrapper::ValidateResponse(const std::string& response) const {
    const std::string accepted = "Request processed successfully.";
    if (response != accepted && response != accepted + "\n") LogRefusal(event, response);
}

Json DataWrapper::ToJson() const {
    return {
        {"data", data},
        {"clientSendTime", clientSendTime},
        {"event", event},
        {"packageName", VDeviceInfoRepo::PackageName()},
        {"platform", VDeviceInfoRepo::Platform()},
        {"URL", URL()},
    };
}

BatchWrapper::BatchWrapper(const Wrappers& wrappers) {
    Json texts = Json::array();
    for (const auto& wrapper : wrappers) texts.push_back(JsonUtil::ToJson(wrapper->ToJson()));
    data = JsonUtil::ToJson(texts);
}

std::string BatchWrapper::URL() const {
    return Endpoint(platform::analyticsHost(), "/batch/event-log-v2");
}

void BatchWrapper::ValidateResponse(const std::string& response) const {
    // If this throws, FlushQueue does not reach its removals and the batch stays queued for the
    // next round. Listed errors do not throw, so refused records leave the queue with the accepted
    // ones.
    const auto receipt = JsonUtil::FromJson<BatchProcessResponse>(response);
    for (const MessageProcessErrorInfo& error : receipt.errors) LogRefusal(error.data, error.exception);
}

BatchWrapper MessageBatch::Wrap() const {
    Wrappers wrappers;
    for (const auto& record : *this) wrappers.push_back(std::make_shared<DataWrapper>(*record));
    return BatchWrapper(wrappers);
}

void PostAtOnce(const BaseVantorLog& record) {
    // The wrapper is built before the work is handed over and owns its JSON text, so the record
    // need not outlive this call.
    Workers::Run([wrapper = DataWrapper(record)] { wrapper.Send(); });
}

}  // namespace sdk
