#include "engine/text/glyph_cache.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/base/static.h"
#include "engine/base/time.h"
#include "engine/render/texture.h"

namespace engine::glyphs {
namespace {

constexpr std::array kSizes{12, 15, 18, 21, 24, 28, 32, 37, 42, 48, 56, 64, 74, 86, 100, 120, 144, 180, 224};
constexpr int kPageSide = 1024;
constexpr int kMaxPages = 6;
/// Clear pixels around a glyph, so that filtering finds no neighbour.
constexpr int kMargin = 1;

struct Cache {
    /// Finds room on the current shelf, a new shelf or a new page.
    glm::ivec2 Reserve(glm::ivec2 size) {
        if (next.x + size.x > kPageSide) next = {0, shelfTop};
        if (!page || next.y + size.y > kPageSide) {
            page = Sprite(std::make_shared<Texture>(kPageSide, kPageSide));
            ++pageCount;
            next = {0, 0};
            shelfTop = 0;
        }
        shelfTop = std::max(shelfTop, next.y + size.y);
        return std::exchange(next, {next.x + size.x, next.y});
    }

    Glyph Add(const font::Bitmap& bitmap) {
        if (bitmap.coverage.empty()) return {};
        std::vector<Pixel> pixels;
        for (int row = bitmap.size.y - 1; row >= 0; --row) {
            for (int x = 0; x < bitmap.size.x; ++x) {
                pixels.push_back({255, 255, 255, bitmap.coverage[row * bitmap.size.x + x]});
            }
        }
        const glm::ivec2 size = bitmap.size + 2 * kMargin;
        const glm::ivec2 at = Reserve(size);
        page.texture()->Write({at.x + kMargin, at.y + kMargin, bitmap.size.x, bitmap.size.y}, pixels);

        // Half of the margin is drawn too: that is where the glyph's edge fades out.
        const auto inset = [size](Vec2 corner) {
            return Rect{corner + kMargin / 2.f, corner + Vec2(size) - kMargin / 2.f};
        };
        const Rect part = inset(at);
        return {page,
                {part.min / Vec2(kPageSide), part.max / Vec2(kPageSide)},
                inset(bitmap.offset - glm::ivec2(0, bitmap.size.y) - kMargin)};
    }

    std::map<Key, Glyph> glyphs;
    Sprite page;
    int pageCount = 0;
    glm::ivec2 next{0};
    int shelfTop = 0;
    std::int64_t frame = 0;
};

Static<Cache> cache;

}  // namespace

int RasterSize(float pixelsPerEm) {
    return *std::lower_bound(kSizes.begin(), kSizes.end() - 1, pixelsPerEm);
}

const Glyph& Find(const Key& key) {
    // Only between frames: the draw list points at the pages.
    if (cache->frame != Time::frame() && cache->pageCount > kMaxPages) *cache = {};
    cache->frame = Time::frame();

    const auto [glyph, isNew] = cache->glyphs.try_emplace(key);
    if (isNew) glyph->second = cache->Add(font::Rasterize(key.weight, key.character, key.pixelsPerEm, key.outline));
    return glyph->second;
}

}  // namespace engine::glyphs
