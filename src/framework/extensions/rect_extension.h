/*
 * Tests two upright boxes for overlap.
 */
#pragma once

#include "engine/base/math.h"

namespace Framework::RectExtension {

/// Touching counts.
constexpr bool Intersects(const engine::Rect& rectangle, const engine::Rect& otherRectangle) {
    // The spans must meet on both axes: x from 0 to 2 and 2 to 5 do.
    return rectangle.min.x <= otherRectangle.max.x && otherRectangle.min.x <= rectangle.max.x &&
           rectangle.min.y <= otherRectangle.max.y && otherRectangle.min.y <= rectangle.max.y;
}

}  // namespace Framework::RectExtension
