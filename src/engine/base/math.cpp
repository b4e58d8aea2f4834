/*
 * Parses colours, wraps angles, and builds and inverts 2D matrices.
 */
#include "engine/base/math.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace engine {

Color ParseColor(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    const char* end = text.data() + text.size();
    std::uint32_t hex = 0;
    // Parsing must reach the end: "#12G456" stops at the G and is refused.
    if ((text.size() != 7 && !hasAlpha) || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, hex, 16).ptr != end) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a colour", text));
    }
    // "#FF000080" splits into 0xFF0000 and an alpha of 128 / 255, about 0.5.
    return hasAlpha ? Rgb(hex >> 8, (hex & 0xFF) / 255.f) : Rgb(hex);
}

float ShortestTurn(float degrees) {
    // Subtracts the nearest whole number of turns: 270 gives -90.
    return std::remainder(degrees, 360.f);
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cos = std::cos(glm::radians(degrees));
    const float sin = std::sin(glm::radians(degrees));
    return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, position};
}

Affine Affine::Inverse() const {
    const float det = determinant();
    // Also refuses determinants that are subnormal, infinite or NaN.
    if (!std::isnormal(det)) return {Vec2(0), Vec2(0), Vec2(0)};
    Affine inverse{Vec2(y.y, -x.y) / det, Vec2(-y.x, x.x) / det};
    // Undoing the move comes after undoing the axes, so the origin goes through the inverted axes
    // first.
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

}  // namespace engine
