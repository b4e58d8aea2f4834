/*
 * One description of a save's fields serves both directions: WriteText runs it against an empty
 * JSON object, ReadText against a parsed one, and the reading flag decides which way Value and
 * List move the data. Each Take checks the JSON type before converting, and a mismatch throws out
 * of ReadText. An Archive only refers to its JSON object, so it must not outlive the call that
 * made it.
 */
#include "core/save/archive.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace {

using Json = nlohmann::ordered_json;

constexpr int kDeepestNesting = 16;

void Require(bool holds, const char* kind) {
    if (!holds) throw std::invalid_argument(fmt::format("not {}", kind));
}

template <class Number>
bool Fits(const Json& json) {
    // A double holds every int exactly, so 3000000000 is refused here instead of being squeezed
    // into an int. The lower bound is `lowest` because a float's `min` is its smallest positive
    // value.
    const double value = json.get<double>();
    return value >= std::numeric_limits<Number>::lowest() && value <= std::numeric_limits<Number>::max();
}

void Take(const Json& json, bool& value) {
    Require(json.is_boolean(), "true or false");
    value = json.get<bool>();
}

void Take(const Json& json, int& value) {
    // A number written as 5.0 is refused, since the parser stores it as a float.
    Require(json.is_number_integer() && Fits<int>(json), "a whole number in range");
    value = json.get<int>();
}

void Take(const Json& json, float& value) {
    Require(json.is_number() && Fits<float>(json), "a number in range");
    value = json.get<float>();
}

void Take(const Json& json, std::string& value) {
    Require(json.is_string(), "a text");
    value = json.get<std::string>();
}

void Take(const Json& json, std::vector<int>& list) {
    Require(json.is_array(), "a list");
    // What is stored replaces the defaults instead of being added to them.
    list.clear();
    for (const Json& entry : json) Take(entry, list.emplace_back());
}

void Take(const Json& json, std::map<int, int>& map) {
    Require(json.is_object(), "an object");
    map.clear();
    for (const auto& [key, entry] : json.items()) {
        int id = 0;
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
        // The whole key must be a number: "12x" parses as 12 but stops before the end, so it is
        // refused.
        Require(error == std::errc() && end == key.data() + key.size(), "keyed by numbers");
        Take(entry, map[id]);
    }
}

template <class T>
Json Give(const T& value) {
    return value;
}

// Left to itself, the library would write a map with int keys as an array of pairs, so the ids
// become text keys, which Take parses back.
Json Give(const std::map<int, int>& map) {
    Json object = Json::object();
    for (const auto& [id, value] : map) object[std::to_string(id)] = value;
    return object;
}

}  // namespace

Archive::Archive(Json& object, bool reading) : _object(object), _reading(reading) {
    Require(object.is_object(), "an object");
}

std::string Archive::WriteText(const Describe& describe) {
    Json object = Json::object();
    Archive archive(object, false);
    describe(archive);
    // A string with broken UTF-8 would make a strict dump throw; here the bad bytes are replaced
    // and the save still gets written.
    return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Archive::ReadText(std::string_view text, const Describe& describe) {
    // Copying a value recurses, so one that is nested without end must never be built.
    Json object = Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
        // Throwing from the callback stops the parser at once, and returning true keeps the value.
        Require(depth <= kDeepestNesting, "shallow enough to be a save");
        return true;
    });
    Archive archive(object, true);
    describe(archive);
}

template <class T>
void Archive::Value(const char* key, T& value) {
    if (!_reading) {
        _object[key] = Give(value);
    } else if (const auto stored = _object.find(key); stored != _object.end()) {
        try {
            Take(*stored, value);
        } catch (const std::invalid_argument& error) {
            // Adds the field's name, so a text stored under Money reads: "Money" is not a whole
            // number in range.
            throw std::invalid_argument(fmt::format("\"{}\" is {}", key, error.what()));
        }
    }
}

void Archive::Field(const char* key, bool& value) {
    Value(key, value);
}
void Archive::Field(const char* key, int& value) {
    Value(key, value);
}
void Archive::Field(const char* key, float& value) {
    Value(key, value);
}
void Archive::Field(const char* key, std::string& value) {
    Value(key, value);
}
void Archive::Field(const char* key, std::vector<int>& value) {
    Value(key, value);
}
void Archive::Field(const char* key, std::map<int, int>& value) {
    Value(key, value);
}

void Archive::List(const char* key, std::size_t size, const std::function<void(std::size_t, Archive&)>& entry) {
    // Writing first lays out one empty object per entry, so the loop below serves both directions.
    if (!_reading) _object[key] = Json::array_t(size, Json::object());
    const auto list = _object.find(key);
    if (list == _object.end()) return;
    Require(list->is_array(), "a list");
    // The stored length rules, not `size`: three stored entries over two defaults call `entry`
    // with 0, 1 and 2, and the caller appends the third.
    for (std::size_t i = 0; i < list->size(); ++i) {
        Archive archive((*list)[i], _reading);
        entry(i, archive);
    }
}
