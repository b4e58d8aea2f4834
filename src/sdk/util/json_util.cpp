/*
 * Writes and reads the SDK's JSON, with its own forms for money and dates. Parse bounds the depth
 * and the number of members while it reads. The lookups then work on the parsed value: Member
 * finds a part, TextOf makes plain text of it, and FlagOf interprets that text.
 */
#include "sdk/util/json_util.h"

#include <fmt/chrono.h>

#include <cstdlib>
#include <ctime>

#include "sdk/util/text.h"

using engine::Calendar;

namespace sdk {
namespace {

// Copying and writing a value recurse, and adding a member searches its object.
constexpr int kMostDepth = 64;
constexpr int kMostMembers = 10'000;

}  // namespace

void to_json(Json& json, Decimal value) {
    json = value.ToDouble();
}

void from_json(const Json& json, Decimal& value) {
    value = Decimal(json.get<double>());
}

void to_json(Json& json, const DateTime& value) {
    const std::tm time =
        value.utc ? fmt::gmtime(std::chrono::system_clock::to_time_t(value.instant)) : Calendar::ToLocal(value.instant);
    // The sign is written separately, so only the size counts here: -12,600 seconds are 210
    // minutes, written as -03:30.
    const long minutes = std::abs(time.tm_gmtoff) / 60;
    json = fmt::format("{:%Y-%m-%d %H:%M:%S}{}{:02}:{:02}", time, time.tm_gmtoff < 0 ? '-' : '+', minutes / 60,
                       minutes % 60);
}

void from_json(const Json& json, DateTime& value) {
    const auto text = json.get<std::string>();
    std::tm time{};
    const char* end = strptime(text.c_str(), "%Y-%m-%d %H:%M:%S%z", &time);
    // An instant counts nanoseconds, which reach only so far.
    if (!end || *end != '\0' || time.tm_year < 0 || time.tm_year >= 300) throw VSdkException("Not a date: " + text);
    // Read before timegm, which may overwrite this field with UTC's own offset. For 09:00:00+01:00
    // it is 3,600, which taken off 09:00 UTC leaves 08:00 UTC.
    const long offset = time.tm_gmtoff;
    value = {std::chrono::system_clock::from_time_t(timegm(&time) - offset)};
}

std::string JsonUtil::ToJson(const Json& value) {
    // Invalid UTF-8 is written as the replacement character, where the default handler would
    // throw.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json JsonUtil::Parse(std::string_view text) {
    int members = 0;
    return Json::parse(text, [&members](int depth, Json::parse_event_t event, const Json&) {
        // Keys and ends of objects both count, so an object with one member that is an empty
        // object makes 3, and an array of empty objects is bounded too.
        if (event == Json::parse_event_t::key || event == Json::parse_event_t::object_end) ++members;
        if (depth > kMostDepth || members > kMostMembers) throw VSdkException("The JSON is too deep or too wide");
        return true;
    });
}

const Json& JsonUtil::Member(const Json& object, std::string_view name) {
    // Static, because the function returns a reference that must outlive the call.
    static const Json kNull;
    const auto member = object.find(name);
    return member == object.end() ? kNull : *member;
}

std::string JsonUtil::TextOf(const Json& value) {
    if (value.is_null()) return "";
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
    if (value.is_number_float()) return fmt::format("{}", value.get<double>());
    return ToJson(value);
}

std::optional<bool> JsonUtil::FlagOf(const Json& value) {
    // A real boolean takes the same path as a word: true becomes "True" and then "true". The
    // number 1 becomes "1" and gives no value.
    const std::string word = ToLower(Trim(TextOf(value)));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

}  // namespace sdk
