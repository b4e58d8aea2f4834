// What drawing does with upright rectangles.
#pragma once

#include "engine/base/math.h"

namespace engine {

/// All of a sprite, in fractions.
inline constexpr Rect kWhole{Vec2(0), Vec2(1)};

inline Rect Union(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

/// Of no size if they are apart.
inline Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.min, b.min);
    return {min, glm::max(min, glm::min(a.max, b.max))};
}

inline bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// The upright box around a rectangle that has been moved, turned and scaled.
inline Rect BoxAround(const Affine& matrix, const Rect& rect) {
    const Vec2 size = rect.size();
    return Rect::Around(matrix * rect.center(), glm::abs(matrix.x * size.x) + glm::abs(matrix.y * size.y));
}

}  // namespace engine
