// The glyphs that have been drawn, packed onto a few textures. When those are many, it starts afresh.
//
// A glyph is rasterised on a thread of its own. A text with a few new glyphs waits for them; one with many holds its
// frame back, so that a popup full of words neither holds up the frame it opens in nor shows without them. The next
// frame waits for whatever was asked for before it.
#pragma once

#include <cstdint>
#include <span>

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

/// Good until the end of the frame. Waits for the glyph if it is new.
const Glyph& Find(const Key& key);

/// Starts on the glyph if it is new, and tells whether it is there.
bool Request(const Key& key);
/// Waits for these glyphs, which were requested, if they are no more than what is left of this frame's share.
bool AwaitIfFew(std::span<const Key> requested);
/// Waits for these glyphs, which were requested, however many.
void Await(std::span<const Key> requested);
/// Changes whenever glyphs that were there may have gone.
std::uint64_t Generation();

}  // namespace engine::glyphs
