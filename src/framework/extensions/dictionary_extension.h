// A map read backwards, in its own order.
#pragma once

#include <optional>
#include <vector>

#include "framework/extensions/i_list_extension.h"

namespace Framework::DictionaryExtension {

using IListExtension::IsNullOrEmpty;

// Visits every entry, as a map finds only keys quickly. Several keys may share a value, so all of
// them are returned; the result is empty if none does.
template <class Map>
std::vector<typename Map::key_type> GetKeysByValue(const Map& dictionary, const typename Map::mapped_type& value) {
    std::vector<typename Map::key_type> keys;
    for (const auto& entry : dictionary) {
        if (entry.second == value) keys.push_back(entry.first);
    }
    return keys;
}

// Stops at the first match: with 1 and 2 both mapped to 5 in an ordered map, 5 gives 1.
template <class Map>
std::optional<typename Map::key_type> TryGetKeyByValue(const Map& dictionary, const typename Map::mapped_type& value) {
    for (const auto& entry : dictionary) {
        if (entry.second == value) return entry.first;
    }
    return std::nullopt;
}

}  // namespace Framework::DictionaryExtension
