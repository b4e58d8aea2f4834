// The sheets that are in the screen's memory. Each is sent there when it is first drawn.
#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <memory>

#include "engine/render/sheet.h"

namespace engine {

/// Needs a current context, which frees whatever is left when it goes.
class GlSheets {
public:
    /// Binds the sheet, up to date. A small window, of at most half the canvas's size, gets it without the levels that
    /// it would not show: that is a quarter of the memory, and of the time to load.
    void Bind(Sheet& sheet, bool smallWindow);
    /// Comes before each frame, and frees the sheets that are gone. With a new scene, also those that the last frame
    /// did not draw.
    void Sweep(bool newScene);
    /// Comes after the frame's sheets are bound.
    void FinishFrame();

private:
    struct Entry {
        GLuint texture = 0;
        int firstLevel = 0;
        std::weak_ptr<Sheet> sheet;
        bool drawn = false;
    };

    /// To the bound texture, which starts at the sheet's `firstLevel`.
    void Upload(const Sheet& sheet, int level, int firstLevel, PixelRect area);

    std::map<const Sheet*, Entry> _entries;
    /// The pixels on their way, kept from one sheet to the next within a frame, but not beyond it: the first frame
    /// sends many large ones, and fresh memory for each costs more than the copying.
    std::unique_ptr<Pixel[]> _staging;
    std::size_t _stagingSize = 0;
};

}  // namespace engine
