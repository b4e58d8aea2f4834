/*
 * Renders one drawing at each requested size and also saves it as an SVG with the style inside,
 * creating the theme's folders on the way.
 */
#include "icon.h"

#include <fmt/core.h>

#include "drawing.h"

namespace bake {

void BakeIcon(const fs::path& art, const std::string& name, const std::string& icon, const fs::path& output,
              std::span<const int> sizes) {
    const std::string style = ReadFile(art / "style.css");
    const Drawing drawing(art, art / (name + ".svg"), style);
    // `Png` scales each axis by itself, so an oblong drawing would come out distorted.
    if (drawing.bounds.size().x != drawing.bounds.size().y) throw std::runtime_error(name + " is not square");

    const auto write = [&](const std::string& folder, const std::string& extension, std::string_view bytes) {
        const fs::path apps = output / folder / "apps";
        create_directories(apps);
        WriteFile(apps / (icon + extension), bytes);
    };
    // The size 48 goes to the folder "48x48".
    for (const int size : sizes) write(fmt::format("{0}x{0}", size), ".png", drawing.Png({size, size}));
    write("scalable", ".svg", drawing.Standalone());
}

}  // namespace bake
