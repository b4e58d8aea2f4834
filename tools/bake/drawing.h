// One SVG file: what its root element says, and its pixels.
#pragma once

#include <array>
#include <vector>

#include "files.h"

namespace bake {

class Drawing {
public:
    /// Reads the root element. Throws if the file is broken.
    Drawing(const fs::path& artFolder, const fs::path& file, std::string_view style);

    /// Premultiplied, row by row from the bottom. They are rendered only if the cache does not have them.
    std::vector<engine::Pixel> Pixels(const fs::path& cache) const;
    /// Rendered afresh at any size, as a picture for other programs.
    std::string Png(glm::ivec2 pixels) const;
    /// The SVG with the house style inside it, so that other programs draw it as the game does.
    std::string Standalone() const;

    std::string atlas() const { return name.substr(0, name.find('/')); }
    /// Whether it has so few pixels that even a window of half the canvas's size shows them all.
    bool coarse() const { return size.x < 0.7f * bounds.size().x; }

    std::string name;
    /// Its file in the cache, named after all that its pixels depend on.
    std::string cacheFile;
    /// About the pivot, y up.
    engine::Rect bounds;
    std::array<float, 4> slice{};
    float repeat = 0;
    /// In baked pixels.
    glm::ivec2 size{0};

private:
    /// Premultiplied ARGB words, row by row from the top.
    std::vector<std::uint32_t> Render(glm::ivec2 pixels) const;

    std::string _svg;
    std::string_view _style;
};

}  // namespace bake
