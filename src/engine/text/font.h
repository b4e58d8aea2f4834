// The game's one typeface in its two weights: how wide its characters are, and what they look like.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

namespace engine {

enum class Weight { Black, Bold };

namespace font {

/// How far below the middle of a line its baseline lies, in ems.
inline constexpr float kBaseline = 0.36f;

/// Opening the faces takes a millisecond or two, which this spends on another thread. They are opened when first
/// used otherwise.
void Open();

bool HasGlyph(Weight weight, char32_t character);
/// In ems.
float Advance(Weight weight, char32_t character);

struct Bitmap {
    glm::ivec2 size{0};
    /// Of its top left corner from the pen, y up.
    glm::ivec2 offset{0};
    /// Row by row from the top.
    std::vector<std::uint8_t> coverage;
};

/// On any thread. With an `outline`, only the band that reaches so many pixels to each side of the glyph's edge.
Bitmap Rasterize(Weight weight, char32_t character, int pixelsPerEm, int outline);

}  // namespace font
}  // namespace engine
