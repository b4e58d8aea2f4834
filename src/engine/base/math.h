// Points, colours, rectangles and 2D matrices. Everywhere in the engine y points up and angles are
// counter-clockwise degrees.
#pragma once

#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string_view>

namespace engine {

using Vec2 = glm::vec2;

/// Red, green, blue and alpha from 0 to 1, not premultiplied.
using Color = glm::vec4;

constexpr Color Rgb(std::uint32_t hex, float alpha = 1) {
    return {(hex >> 16 & 0xFF) / 255.f, (hex >> 8 & 0xFF) / 255.f, (hex & 0xFF) / 255.f, alpha};
}

inline constexpr Color kWhite = Rgb(0xFFFFFF);

/// Reads "#RRGGBB" or "#RRGGBBAA"; throws on anything else.
Color ParseColor(std::string_view text);

/// The same turn, brought into [-180, 180].
float ShortestTurn(float degrees);

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) / 2.f; }
    /// The point at a fraction of the way from `min` to `max` on each axis.
    Vec2 At(Vec2 fraction) const { return min + size() * fraction; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool operator==(const Rect&) const = default;
};

/// A 2D matrix, given by where it takes the two axes and the origin.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    /// Scales, then rotates, then moves.
    static Affine From(Vec2 position, float degrees = 0, Vec2 scale = Vec2(1));

    Vec2 operator*(Vec2 point) const { return origin + x * point.x + y * point.y; }
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.x), Direction(inner.y), *this * inner.origin};
    }
    Vec2 Direction(Vec2 v) const { return x * v.x + y * v.y; }
    float determinant() const { return x.x * y.y - x.y * y.x; }
    /// A matrix of scale zero has no inverse; its answer takes every point to the origin.
    Affine Inverse() const;
};

}  // namespace engine
