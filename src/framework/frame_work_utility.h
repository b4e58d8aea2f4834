#pragma once

#include <algorithm>
#include <exception>
#include <vector>

#include "engine/base/random.h"
#include "framework/prelude.h"

namespace FrameWorkUtility {

/// Fades a group in or out. It starts or stops taking presses at once.
void SetActive(Ref<CanvasGroup> group, bool isActive, float fadeTime = 0);

/// For an exception that has been handled.
void Log(const std::exception& exception);

template <class T>
void Shuffle(std::vector<T>& list) {
    for (int n = static_cast<int>(list.size()); n > 1; --n) std::swap(list[Random::Int(0, n)], list[n - 1]);
}

template <class T>
std::vector<T> Shuffled(std::vector<T> list) {
    Shuffle(list);
    return list;
}

/// Throws if the list is empty.
template <class T>
const T& PickRandom(const std::vector<T>& list) {
    return Random::Pick(list);
}

/// No element twice, so there may be fewer than `count`.
template <class T>
std::vector<T> PickRandom(std::vector<T> list, std::size_t count) {
    Shuffle(list);
    list.erase(list.begin() + std::min(count, list.size()), list.end());
    return list;
}

}  // namespace FrameWorkUtility
