// Breaks a text into lines that fit a box: it wraps first, then shrinks, and at last ends in an ellipsis.
#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/text/font.h"

namespace engine {

struct TypesetOptions {
    Weight weight = Weight::Black;
    float size = 48;
    float minSize = 30;
    bool wrap = true;
    /// A side of 0 sets no limit.
    Vec2 box{0};
    /// How far the ink reaches beyond the letters on every side, in ems; the box holds it too.
    float outline = 0;
};

struct Paragraph {
    /// From one baseline to the next, in ems.
    static constexpr float kLineHeight = 1.25f;

    struct Line {
        std::u32string characters;
        /// In ems.
        float width = 0;
    };

    /// In pixels. The first line counts as one em high.
    Vec2 extent() const;

    std::vector<Line> lines;
    /// Pixels to an em.
    float size = 0;
    bool clipped = false;
};

/// The `recycled` paragraph only lends its memory, so that a label which counts does not allocate.
Paragraph Typeset(std::string_view text, const TypesetOptions& options, Paragraph recycled = {});

}  // namespace engine
