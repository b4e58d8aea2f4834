#include "engine/text/font.h"

#include <SDL_ttf.h>
#include <fmt/core.h>
#include <sys/mman.h>

#include <array>
#include <future>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "engine/base/assets.h"
#include "engine/storage/descriptor.h"

namespace engine::font {
namespace {

/// Widths are taken at one large size, so that a text breaks in the same places in any window.
constexpr int kMeasuringSize = 1000;

/// Up for as long as any face is open, on whichever thread that face closes.
class Library {
public:
    static std::shared_ptr<Library> Get() {
        static const auto library = std::shared_ptr<Library>(new Library);
        return library;
    }
    ~Library() { TTF_Quit(); }

    /// Faces draw on threads of their own, but the library opens and closes them one at a time.
    std::mutex opening;

private:
    Library() { TTF_Init(); }
};

/// The library seeks all over a font for each glyph, which in a file takes several times as long as the drawing.
/// The mapping stays for as long as the process.
SDL_RWops* MapIntoMemory(const std::filesystem::path& path) {
    const std::size_t size = file_size(path);
    const void* bytes = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, Descriptor(path, O_RDONLY).number(), 0);
    return SDL_RWFromConstMem(bytes == MAP_FAILED ? nullptr : bytes, static_cast<int>(size));
}

const char* FileOf(Weight weight) {
    return weight == Weight::Black ? "fonts/Mplus2-Black.otf" : "fonts/Mplus2-Bold.otf";
}

/// One thread's use of a font. Changing its size or outline empties the library's cache of its glyphs, so each face
/// keeps one of each for as long as it can.
class Face {
public:
    explicit Face(const std::filesystem::path& path) {
        const std::scoped_lock lock(_library->opening);
        _font.reset(TTF_OpenFontRW(MapIntoMemory(path), true, _size));
        if (!_font) throw AssetError(fmt::format("{}: {}", path.string(), TTF_GetError()));
        TTF_SetFontHinting(_font.get(), TTF_HINTING_NONE);
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    ~Face() {
        const std::scoped_lock lock(_library->opening);
        _font.reset();
    }

    TTF_Font* At(int pixelsPerEm, int outline = 0) {
        if (_size != pixelsPerEm) TTF_SetFontSize(_font.get(), _size = pixelsPerEm);
        if (_outline != outline) TTF_SetFontOutline(_font.get(), _outline = outline);
        return _font.get();
    }

    std::unordered_map<char32_t, float> advances;

private:
    std::shared_ptr<Library> _library = Library::Get();
    std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> _font{nullptr, TTF_CloseFont};
    int _size = kMeasuringSize;
    int _outline = 0;
};

float Measure(Face& face, char32_t character) {
    const auto [known, isNew] = face.advances.try_emplace(character);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(face.At(kMeasuringSize), character, nullptr, nullptr, nullptr, nullptr, &advance);
        known->second = static_cast<float>(advance) / kMeasuringSize;
    }
    return known->second;
}

/// For the main thread, at the measuring size; bold, then black.
using MeasuringFaces = std::array<std::unique_ptr<Face>, 2>;

std::shared_future<MeasuringFaces>& Opening() {
    static std::shared_future<MeasuringFaces> opening;
    return opening;
}

Face& MeasuringFace(Weight weight) {
    Open();
    return *Opening().get()[weight == Weight::Black];
}

/// The glyphs are rasterised on the thread that asks for them, with and without an outline on faces of their own.
Face& DrawingFace(Weight weight, bool outlined) {
    thread_local std::unique_ptr<Face> faces[2][2];
    auto& face = faces[weight == Weight::Black][outlined];
    if (!face) face = std::make_unique<Face>(assets::Path(FileOf(weight)));
    return *face;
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

void Open() {
    // What the other thread reads is made first, so that it outlives the opening when the program ends, whose
    // result waits for that thread as it goes.
    [[maybe_unused]] static const bool started = [] {
        Library::Get();
        const std::array paths{assets::Path(FileOf(Weight::Bold)), assets::Path(FileOf(Weight::Black))};
        Opening() = std::async(std::launch::async, [paths] {
                        MeasuringFaces faces{std::make_unique<Face>(paths[0]), std::make_unique<Face>(paths[1])};
                        // The widths of the Latin letters, which most texts are made of.
                        for (const auto& face : faces) {
                            for (char32_t character = U' '; character <= U'ÿ'; ++character) Measure(*face, character);
                        }
                        return faces;
                    }).share();
        return true;
    }();
}

bool HasGlyph(Weight weight, char32_t character) {
    return TTF_GlyphIsProvided32(MeasuringFace(weight).At(kMeasuringSize), character) != 0;
}

float Advance(Weight weight, char32_t character) {
    return Measure(MeasuringFace(weight), character);
}

Bitmap Rasterize(Weight weight, char32_t character, int pixelsPerEm, int outline) {
    TTF_Font* plain = DrawingFace(weight, false).At(pixelsPerEm);
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(plain, character, &left, nullptr, nullptr, &top, nullptr);
    // The library moves the pen in by whatever would stick out of the surface.
    const glm::ivec2 pen = glm::ivec2(std::max(-left, 0), std::max(TTF_FontAscent(plain), top)) + outline;

    TTF_Font* font = outline > 0 ? DrawingFace(weight, true).At(pixelsPerEm, outline) : plain;
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}), SDL_FreeSurface);
    return surface ? Crop(*surface, pen) : Bitmap{};
}

}  // namespace engine::font
