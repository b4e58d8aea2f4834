/*
 * Turns colours into hex text and replaces their alpha.
 */
#pragma once

#include <fmt/core.h>

#include <string>

#include "engine/base/math.h"

namespace Framework::ColorExtension {

/// "RRGGBB", without a '#'.
inline std::string ToHtmlStringRGB(engine::Color color) {
    // Clamping keeps each channel to two digits: 0.2 becomes 51, written 33, and 1.5 becomes FF.
    const glm::ivec4 bytes(glm::round(glm::clamp(color, 0.f, 1.f) * 255.f));
    return fmt::format("{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b);
}

constexpr engine::Color WithAlpha(engine::Color color, float alpha) {
    return {color.r, color.g, color.b, alpha};
}

}  // namespace Framework::ColorExtension
