// For any list that can be indexed. Chance is the engine's.
#pragma once

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "engine/base/random.h"

namespace Framework::IListExtension {

bool IsNull(const auto* list) {
    return list == nullptr;
}

bool IsEmpty(const auto& list) {
    return std::empty(list);
}

bool IsNullOrEmpty(const auto* list) {
    return IsNull(list) || IsEmpty(*list);
}

bool IsIndexOutOfList(const auto& list, int index) {
    return index < 0 || index >= std::ssize(list);
}

/// Throws unless the list has `count` elements from `index` on. With a count of 0 its end is a good index too.
void RequireRange(const auto& list, int index, int count) {
    if (index < 0 || count < 0 || count > std::ssize(list) - index) throw std::out_of_range("Index out of range");
}

/// Of the first equal element; -1 if there is none.
int IndexOf(const auto& list, const auto& item) {
    const auto found = std::find(std::begin(list), std::end(list), item);
    return found == std::end(list) ? -1 : static_cast<int>(found - std::begin(list));
}

auto& RandomItem(auto& list) {
    if (IsEmpty(list)) throw std::out_of_range("Cannot select a random item from an empty list");
    return engine::Random::Pick(list);
}

template <class List>
typename List::value_type RemoveRandom(List& list) {
    if (IsEmpty(list)) throw std::out_of_range("Cannot remove a random item from an empty list");
    const auto place = list.begin() + engine::Random::Int(0, static_cast<int>(list.size()));
    typename List::value_type item = std::move(*place);
    list.erase(place);
    return item;
}

void Swap(auto& list, int i, int j) {
    RequireRange(list, i, 1);
    RequireRange(list, j, 1);
    std::iter_swap(std::begin(list) + i, std::begin(list) + j);
}

void Shuffle(auto& list) {
    const int count = static_cast<int>(std::size(list));
    for (int i = 0; i < count; ++i) Swap(list, i, engine::Random::Int(i, count));
}

}  // namespace Framework::IListExtension
