#include "engine/text/font.h"

#include <SDL_ttf.h>
#include <fmt/core.h>
#include <sys/mman.h>

#include <memory>
#include <unordered_map>

#include "engine/base/assets.h"
#include "engine/storage/descriptor.h"

namespace engine::font {
namespace {

/// Widths are taken at one large size, so that a text breaks in the same places in any window.
constexpr int kMeasuringSize = 1000;

struct Library {
    Library() { TTF_Init(); }
    ~Library() { TTF_Quit(); }
};

/// The library seeks all over a font for each glyph, which in a file takes several times as long as the drawing.
/// The mapping stays for as long as the process.
SDL_RWops* MapIntoMemory(const std::filesystem::path& path) {
    const std::size_t size = file_size(path);
    const void* bytes = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, Descriptor(path, O_RDONLY).number(), 0);
    return SDL_RWFromConstMem(bytes == MAP_FAILED ? nullptr : bytes, static_cast<int>(size));
}

struct Face {
    explicit Face(std::string_view file) {
        static const Library library;
        const auto path = assets::Path(file);
        font.reset(TTF_OpenFontRW(MapIntoMemory(path), true, kMeasuringSize));
        if (!font) throw AssetError(fmt::format("{}: {}", path.string(), TTF_GetError()));
        TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    }

    /// Without an outline.
    TTF_Font* AtSize(int pixelsPerEm) {
        TTF_SetFontOutline(font.get(), 0);
        TTF_SetFontSize(font.get(), pixelsPerEm);
        return font.get();
    }

    std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font{nullptr, TTF_CloseFont};
    std::unordered_map<char32_t, float> advances;
};

Face& FaceOf(Weight weight) {
    if (weight == Weight::Black) {
        static Face black("fonts/Mplus2-Black.otf");
        return black;
    }
    static Face bold("fonts/Mplus2-Bold.otf");
    return bold;
}

std::uint8_t AlphaAt(const SDL_Surface& surface, int x, int y) {
    return static_cast<const std::uint32_t*>(surface.pixels)[y * surface.pitch / 4 + x] >> 24;
}

/// The part of a rendered line that has ink; `pen` is in the surface's pixels.
Bitmap Crop(const SDL_Surface& surface, glm::ivec2 pen) {
    glm::ivec2 min(surface.w, surface.h);
    glm::ivec2 max(0);
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (AlphaAt(surface, x, y) == 0) continue;
            min = {std::min(min.x, x), std::min(min.y, y)};
            max = {std::max(max.x, x + 1), std::max(max.y, y + 1)};
        }
    }
    if (max.x == 0) return {};
    Bitmap bitmap{.size = max - min, .offset = {min.x - pen.x, pen.y - min.y}};
    for (int y = min.y; y < max.y; ++y) {
        for (int x = min.x; x < max.x; ++x) bitmap.coverage.push_back(AlphaAt(surface, x, y));
    }
    return bitmap;
}

}  // namespace

bool HasGlyph(Weight weight, char32_t character) {
    return TTF_GlyphIsProvided32(FaceOf(weight).font.get(), character) != 0;
}

float Advance(Weight weight, char32_t character) {
    Face& face = FaceOf(weight);
    const auto [known, isNew] = face.advances.try_emplace(character);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(face.AtSize(kMeasuringSize), character, nullptr, nullptr, nullptr, nullptr, &advance);
        known->second = static_cast<float>(advance) / kMeasuringSize;
    }
    return known->second;
}

Bitmap Rasterize(Weight weight, char32_t character, int pixelsPerEm, int outline) {
    TTF_Font* font = FaceOf(weight).AtSize(pixelsPerEm);
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
    // The library moves the pen in by whatever would stick out of the surface.
    const glm::ivec2 pen = glm::ivec2(std::max(-left, 0), std::max(TTF_FontAscent(font), top)) + outline;

    TTF_SetFontOutline(font, outline);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}), SDL_FreeSurface);
    return surface ? Crop(*surface, pen) : Bitmap{};
}

}  // namespace engine::font
