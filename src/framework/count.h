#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Framework {

/// A sum that stops at 0 and at the largest int.
constexpr int AddToCount(int count, int change) {
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{count} + change, 0, std::numeric_limits<int>::max()));
}

}  // namespace Framework
