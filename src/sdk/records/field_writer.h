// Writes a record's fields into its JSON. The warehouse learns from a suffix how a field is indexed.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "sdk/util/decimal.h"
#include "sdk/util/json.h"

namespace sdk {

class FieldWriter {
public:
    explicit FieldWriter(Json& record) : _record(record) {}

    template <class T>
    void Field(std::string_view name, const T& value) {
        Put(Add(name, ""), value);
    }

    template <class T>
    void SortKey(std::string_view name, const T& value) {
        Put(Add(name, "$"), value);
    }

    template <class T>
    void DistributionKey(std::string_view name, const T& value) {
        Put(Add(name, "$$"), value);
    }

private:
    /// A new member, null so far.
    Json& Add(std::string_view name, std::string_view suffix);

    static void Put(Json& member, std::string_view value);
    static void Put(Json& member, bool value);
    static void Put(Json& member, int value);
    static void Put(Json& member, std::int64_t value);
    static void Put(Json& member, float value);
    static void Put(Json& member, double value);
    static void Put(Json& member, Decimal value);

    template <class T>
    static void Put(Json& member, const std::optional<T>& value) {
        if (value) Put(member, *value);
    }

    Json& _record;
};

}  // namespace sdk
