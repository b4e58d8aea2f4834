// The glyphs that have been drawn, packed onto a few textures. When those are many, it starts afresh.
#pragma once

#include "engine/render/sprite.h"
#include "engine/text/font.h"

namespace engine::glyphs {

struct Key {
    char32_t character;
    Weight weight;
    int pixelsPerEm;
    int outline;

    auto operator<=>(const Key&) const = default;
};

struct Glyph {
    /// Empty for a glyph without ink.
    Sprite page;
    Rect part;
    /// In its own pixels about the pen.
    Rect bounds;
};

/// The one of a few sizes to rasterise at, for a text that takes so many of the window's pixels to an em.
int RasterSize(float pixelsPerEm);

/// Good until the end of the frame.
const Glyph& Find(const Key& key);

}  // namespace engine::glyphs
