// A view of somebody else's map, which must outlive it. The owner's changes show through; its own are refused.
#pragma once

#include <algorithm>
#include <optional>
#include <ranges>
#include <span>
#include <stdexcept>
#include <utility>

#include "framework/extensions/i_list_extension.h"

// Wraps a pointer to a map and forwards counting, iteration and lookups to it, so construction
// copies nothing and each call sees the map as it stands. The calls that would change a dictionary
// exist but throw `std::logic_error`. For a missing key, `operator[]` throws `std::out_of_range`,
// while `TryGetValue` returns an empty optional.
template <class Map>
class ReadOnlyDictionary {
public:
    using Key = typename Map::key_type;
    using Value = typename Map::mapped_type;
    using Pair = std::pair<Key, Value>;

    static constexpr bool IsReadOnly = true;

    explicit ReadOnlyDictionary(const Map& dictionary) : _dictionary(&dictionary) {}
    // Rejects a temporary map at compile time, since the stored pointer would dangle as soon as it
    // was destroyed.
    explicit ReadOnlyDictionary(const Map&&) = delete;

    int Count() const { return static_cast<int>(_dictionary->size()); }
    auto begin() const { return _dictionary->begin(); }
    auto end() const { return _dictionary->end(); }
    auto Keys() const { return std::views::keys(*_dictionary); }
    auto Values() const { return std::views::values(*_dictionary); }

    bool ContainsKey(const Key& key) const { return _dictionary->contains(key); }
    // The key is tested first because `operator[]` would throw for a missing one.
    bool Contains(const Pair& pair) const { return ContainsKey(pair.first) && (*this)[pair.first] == pair.second; }
    const Value& operator[](const Key& key) const { return _dictionary->at(key); }
    std::optional<Value> TryGetValue(const Key& key) const {
        const auto found = _dictionary->find(key);
        // The value is copied out, so a later assignment to the entry does not reach the caller.
        return found == end() ? std::nullopt : std::optional<Value>(found->second);
    }

    /// Throws, having copied nothing, if the pairs do not fit.
    void CopyTo(std::span<Pair> array, int arrayIndex) const {
        // With 3 pairs and an `arrayIndex` of 2, the span needs at least 5 places.
        Framework::IListExtension::RequireRange(array, arrayIndex, Count());
        std::ranges::copy(*_dictionary, array.begin() + arrayIndex);
    }

    [[noreturn]] void Add(const Key&, const Value&) { throw ReadOnlyException(); }
    [[noreturn]] void Add(const Pair&) { throw ReadOnlyException(); }
    [[noreturn]] void Remove(const Key&) { throw ReadOnlyException(); }
    [[noreturn]] void Remove(const Pair&) { throw ReadOnlyException(); }
    [[noreturn]] void Set(const Key&, const Value&) { throw ReadOnlyException(); }
    [[noreturn]] void Clear() { throw ReadOnlyException(); }

private:
    static std::logic_error ReadOnlyException() { return std::logic_error("This dictionary is read-only"); }

    const Map* _dictionary;
};
