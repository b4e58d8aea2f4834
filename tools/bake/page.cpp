#include "page.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace bake {
namespace {

/// One pixel of the smallest mipmap. Drawings start on this grid, and their edges are carried on for one cell all
/// round, so that no mipmap mixes two of them or fades an edge.
constexpr int kCell = 1 << engine::Sheet::kMipLevels;
constexpr int kPageCells = 4096 / kCell - 1;
/// Anything larger has a page to itself.
constexpr int kLargestShared = 1024;

glm::ivec2 Cells(const Drawing& drawing) {
    return (drawing.size + kCell - 1) / kCell + 2;
}

void Place(Page& page, const Drawing& drawing, glm::ivec2 cell) {
    page.members.push_back({&drawing, (cell + 1) * kCell});
    page.size = glm::max(page.size, (cell + Cells(drawing)) * kCell);
    // A software rasteriser would stall to compile every shader again for a side that is a power of two.
    for (int axis : {0, 1}) {
        if (std::has_single_bit(unsigned(page.size[axis]))) page.size[axis] += kCell;
    }
}

/// Nothing unless they all fit.
std::optional<Page> TryPage(std::span<const Drawing* const> drawings, int widthInCells) {
    std::vector<stbrp_rect> rects;
    for (const Drawing* drawing : drawings) rects.push_back({.w = Cells(*drawing).x, .h = Cells(*drawing).y});
    stbrp_context packer;
    std::array<stbrp_node, kPageCells> nodes;
    stbrp_init_target(&packer, widthInCells, kPageCells, nodes.data(), nodes.size());
    if (!stbrp_pack_rects(&packer, rects.data(), rects.size())) return std::nullopt;

    Page page;
    for (std::size_t i = 0; i < rects.size(); ++i) Place(page, *drawings[i], {rects[i].x, rects[i].y});
    return page;
}

/// One page for all, since every turn from one page to another is a draw call; of the widths that do, the least
/// wasteful.
Page SharePage(std::span<const Drawing* const> drawings) {
    std::optional<Page> best;
    for (int width = kPageCells / 8; width <= kPageCells; width += kPageCells / 32) {
        const std::optional<Page> page = TryPage(drawings, width);
        if (page && (!best || page->size.x * page->size.y < best->size.x * best->size.y)) best = page;
    }
    if (!best) {
        throw std::runtime_error(fmt::format("The atlas {} outgrows a page: split it", drawings.front()->atlas()));
    }
    return *best;
}

bool IsOpaque(const std::vector<engine::Pixel>& pixels) {
    return std::ranges::all_of(pixels, [](engine::Pixel pixel) { return pixel.a == 255; });
}

/// Each pixel of the result, which is of this `size`, is the mean of four.
std::vector<engine::Pixel> Halved(const std::vector<engine::Pixel>& pixels, glm::ivec2 size) {
    using engine::Pixel;
    std::vector<Pixel> half;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const Pixel* lower = &pixels[4 * y * size.x + 2 * x];
            const Pixel* upper = lower + 2 * size.x;
            const auto mean = [&](auto channel) {
                return std::uint8_t(
                    (lower[0].*channel + lower[1].*channel + upper[0].*channel + upper[1].*channel + 2) / 4);
            };
            half.push_back({mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)});
        }
    }
    return half;
}

}  // namespace

std::vector<Page> Pack(const std::vector<const Drawing*>& atlas) {
    std::vector<Page> pages;
    // The coarse ones are kept apart, so that a small window can do with the other pages at half their size.
    std::vector<const Drawing*> fine, coarse;
    for (const Drawing* drawing : atlas) {
        if (std::max(drawing->size.x, drawing->size.y) > kLargestShared) {
            Place(pages.emplace_back(), *drawing, {0, 0});
        } else {
            (drawing->coarse() ? coarse : fine).push_back(drawing);
        }
    }
    if (!fine.empty()) pages.push_back(SharePage(fine));
    if (!coarse.empty()) pages.push_back(SharePage(coarse));
    return pages;
}

std::vector<std::string> Page::files() const {
    std::string contents = fmt::format("{} {} ", size.x, size.y);
    for (const auto& [drawing, corner] : members) {
        contents += fmt::format("{} {} {} ", drawing->cacheFile, corner.x, corner.y);
    }
    std::vector<std::string> files;
    for (int level = 0; level <= engine::Sheet::kMipLevels; ++level) {
        files.push_back(fmt::format("{}-{}-{}.px", members.front().drawing->atlas(), Hash(contents), level));
    }
    return files;
}

void Page::Write(const fs::path& folder, const fs::path& cache) const {
    std::vector<engine::Pixel> page(size.x * size.y);
    for (const auto& [drawing, corner] : members) {
        const std::vector<engine::Pixel> pixels = drawing->Pixels(cache);
        const glm::ivec2 own = drawing->size;
        const glm::ivec2 end = (Cells(*drawing) - 1) * kCell;
        for (int y = -kCell; y < end.y; ++y) {
            const engine::Pixel* from = &pixels[std::clamp(y, 0, own.y - 1) * own.x];
            engine::Pixel* to = &page[(corner.y + y) * size.x + corner.x];
            for (int x = -kCell; x < end.x; ++x) to[x] = from[std::clamp(x, 0, own.x - 1)];
        }
    }
    for (int level = 0; const std::string& file : files()) {
        if (level > 0) page = Halved(page, size >> level);
        WritePixelFile(folder / file, page);
        ++level;
    }
}

nlohmann::json Page::Describe(const fs::path& cache) const {
    nlohmann::json sprites;
    for (const auto& [drawing, corner] : members) {
        const engine::Rect& bounds = drawing->bounds;
        nlohmann::json& sprite = sprites.emplace_back();
        sprite["name"] = drawing->name;
        sprite["area"] = {corner.x, corner.y, corner.x + drawing->size.x, corner.y + drawing->size.y};
        sprite["bounds"] = {bounds.min.x, bounds.min.y, bounds.max.x, bounds.max.y};
        if (drawing->slice != std::array<float, 4>{}) sprite["slice"] = drawing->slice;
        if (drawing->repeat > 0) {
            sprite["repeat"] = drawing->repeat;
            sprite["opaque"] = IsOpaque(drawing->Pixels(cache));
        }
    }
    return {{"files", files()},
            {"width", size.x},
            {"height", size.y},
            {"coarse", members.front().drawing->coarse()},
            {"sprites", sprites}};
}

}  // namespace bake
