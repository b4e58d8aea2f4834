// Every JSON text of the SDK goes through here. It is plain data both ways: the reader alone decides what type a
// text becomes, and a member such as "$type" means nothing.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/util/decimal.h"
#include "sdk/util/exception.h"
#include "sdk/util/json.h"
#include "sdk/util/vtime.h"

template <class T>
struct nlohmann::adl_serializer<std::optional<T>> {
    template <class Value>
    static void to_json(Value& json, const std::optional<T>& value) {
        json = value ? Value(*value) : Value();
    }

    template <class Value>
    static void from_json(const Value& json, std::optional<T>& value) {
        value = json.is_null() ? std::nullopt : std::optional<T>(json.template get<T>());
    }
};

namespace sdk {

void to_json(Json& json, Decimal value);
void from_json(const Json& json, Decimal& value);
/// As "2027-03-10 09:00:00+01:00".
void to_json(Json& json, const DateTime& value);
void from_json(const Json& json, DateTime& value);

struct JsonUtil {
    static std::string ToJson(const Json& value);

    /// Throws if the text is not JSON, or is so deep or so wide that handling it could stall the game.
    static Json Parse(std::string_view text);

    /// Throws unless the text holds a `T`.
    template <class T>
    static T FromJson(std::string_view text) {
        return Parse(text).get<T>();
    }

    template <class T>
    static std::optional<T> TryFromJson(std::string_view text) {
        std::optional<T> value;
        Attempt([&] { value.emplace(FromJson<T>(text)); });
        return value;
    }

    /// A member of an object; null if there is none.
    static const Json& Member(const Json& object, std::string_view name);
    /// A value as a person would write it: a string without its quotes, "True", "2.5", nothing for null.
    static std::string TextOf(const Json& value);
    /// A boolean, or the word for one in any case.
    static std::optional<bool> FlagOf(const Json& value);
};

}  // namespace sdk
