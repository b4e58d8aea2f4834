// The sheets that are in the screen's memory. Each is sent there when it is first drawn.
#pragma once

#include <GLES3/gl3.h>

#include <map>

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

private:
    struct Entry {
        GLuint texture = 0;
        int firstLevel = 0;
        std::weak_ptr<Sheet> sheet;
        bool drawn = false;
    };

    std::map<const Sheet*, Entry> _entries;
};

}  // namespace engine
