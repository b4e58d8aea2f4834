// The save as a script spells it.
#pragma once

#include <optional>
#include <string>

namespace playtest {

/// Stores a number as a number, and anything else as a string.
void WritePreference(const std::string& key, const std::string& value);
std::optional<std::string> ReadPreference(const std::string& key);

/// Lays the fields of a JSON object over those of a save record, which is kept as Base64.
void PatchRecord(const std::string& key, const std::string& fields);
/// One field of a save record, such as "Money" or "Items/0/ID": a string as it is, anything else as compact JSON.
std::optional<std::string> ReadRecordField(const std::string& key, const std::string& field);

}  // namespace playtest
