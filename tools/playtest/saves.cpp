/*
 * Translates between the text of a script and the typed preferences of the game. Plain preferences
 * are written as int, float or string, depending on how the value is spelled, and read back as
 * text. Records are JSON objects in Base64 under one key: they are decoded whole, then changed and
 * stored again, or searched for one field.
 */
#include "playtest/saves.h"

#include <fmt/core.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/base64.h"
#include "engine/storage/preferences.h"
#include "playtest/arguments.h"

namespace playtest {
namespace {

using engine::Preferences;
using nlohmann::json;

// An absent or empty record reads as an empty object, so PatchRecord can start a new one.
json ReadRecord(const std::string& key) {
    const std::string text = engine::DecodeBase64(Preferences::GetString(key));
    return text.empty() ? json::object() : json::parse(text);
}

}  // namespace

void WritePreference(const std::string& key, const std::string& value) {
    const std::optional<double> number = ToNumber(value);
    if (!number) {
        Preferences::SetString(key, value);
    } else if (value.find('.') == std::string::npos && std::abs(*number) <= std::numeric_limits<int>::max()) {
        Preferences::SetInt(key, static_cast<int>(*number));
    } else {
        // Takes numbers with a point and those too large for an int: "12" is stored as an int,
        // "12.0" and "3000000000" as floats.
        Preferences::SetFloat(key, static_cast<float>(*number));
    }
}

std::optional<std::string> ReadPreference(const std::string& key) {
    if (!Preferences::Has(key)) return std::nullopt;
    // A key of the right type reads the same whatever the fallback.
    if (Preferences::GetInt(key, 0) == Preferences::GetInt(key, 1)) return std::to_string(Preferences::GetInt(key));
    // The float's text is merely the fallback, so a key that holds a string gives its string.
    return Preferences::GetString(key, fmt::format("{}", Preferences::GetFloat(key)));
}

void PatchRecord(const std::string& key, const std::string& fields) {
    json record = ReadRecord(key);
    // With `true`, nested objects are merged and not replaced; arrays are replaced whole. Bad JSON
    // throws here, before anything is stored.
    record.update(json::parse(fields), true);
    Preferences::SetString(key, engine::EncodeBase64(record.dump()));
}

std::optional<std::string> ReadRecordField(const std::string& key, const std::string& field) {
    const json record = ReadRecord(key);
    // The slash makes the field a JSON pointer: "Items/0/ID" becomes "/Items/0/ID".
    const json::json_pointer pointer('/' + field);
    if (!record.contains(pointer)) return std::nullopt;
    const json& value = record.at(pointer);
    return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace playtest
