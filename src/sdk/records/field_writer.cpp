#include "sdk/records/field_writer.h"

#include <cmath>

#include "sdk/util/json_util.h"

namespace sdk {

Json& FieldWriter::Add(std::string_view name, std::string_view suffix) {
    return _record[std::string(name).append(suffix)];
}

void FieldWriter::Put(Json& member, std::string_view value) {
    member = value;
}

void FieldWriter::Put(Json& member, bool value) {
    member = value;
}

void FieldWriter::Put(Json& member, int value) {
    member = value;
}

void FieldWriter::Put(Json& member, std::int64_t value) {
    member = value;
}

void FieldWriter::Put(Json& member, float value) {
    // Rounded, or 96.1 would be written as 96.0999984741211.
    constexpr double kPlaces = 1000;
    member = std::round(value * kPlaces) / kPlaces;
}

void FieldWriter::Put(Json& member, double value) {
    member = value;
}

void FieldWriter::Put(Json& member, Decimal value) {
    member = value;
}

}  // namespace sdk
