// Angles are in degrees. In three dimensions y is up, and the ground is the x-z plane.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/vec3.hpp>

#include "engine/base/math.h"

namespace Framework::MathUtils {

/// From the range [a, b] onto [c, d], and beyond them in the same line.
constexpr float Remap(float x, float a, float b, float c, float d) {
    return (x - a) / (b - a) * (d - c) + c;
}

/// An angle of more than a full turn loses one turn first.
constexpr float ClampAngle(float angle, float minimumAngle, float maximumAngle) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return angle < minimumAngle ? minimumAngle : std::min(angle, maximumAngle);
}

/// Clockwise from A to B, from 0 to 360.
inline float AngleBetween2D(engine::Vec2 vectorA, engine::Vec2 vectorB) {
    const float lengths = glm::length(vectorA) * glm::length(vectorB);
    const float angle =
        lengths < 1e-15f ? 0 : glm::degrees(std::acos(std::clamp(glm::dot(vectorA, vectorB) / lengths, -1.f, 1.f)));
    return vectorA.x * vectorB.y - vectorA.y * vectorB.x > 0 ? 360 - angle : angle;
}

inline engine::Vec2 DirectionFromAngle2D(float angle) {
    return {std::cos(glm::radians(angle)), std::sin(glm::radians(angle))};
}

/// Along the ground, turned from z towards x.
inline glm::vec3 DirectionFromAngle(float angle) {
    const engine::Vec2 flat = DirectionFromAngle2D(angle);
    return {flat.y, 0, flat.x};
}

/// Of the way from `end` to `start`.
inline float GetAngle(engine::Vec2 start, engine::Vec2 end) {
    return glm::degrees(std::atan2(start.y - end.y, start.x - end.x));
}

inline float GetAngle(glm::vec3 start, glm::vec3 end) {
    return GetAngle(engine::Vec2(start.x, start.z), engine::Vec2(end.x, end.z));
}

/// The nearest point of the segment.
template <class Vector>
Vector ProjectPointOnLine(Vector point, Vector lineStart, Vector lineEnd) {
    const float length = glm::distance(lineStart, lineEnd);
    const Vector direction = (lineEnd - lineStart) / (length < 1e-6f ? 1 : length);
    return lineStart + direction * std::clamp(glm::dot(direction, point - lineStart), 0.f, length);
}

template <class Vector>
float DistanceBetweenPointAndLine(Vector point, Vector lineStart, Vector lineEnd) {
    return glm::distance(point, ProjectPointOnLine(point, lineStart, lineEnd));
}

/// Rounds to `fractNum` decimals, halves to even.
inline float NormalizeFloat(float value, int fractNum) {
    const double shift = std::pow(10.0, fractNum);
    return static_cast<float>(std::nearbyint(value * shift) / shift);
}

}  // namespace Framework::MathUtils
