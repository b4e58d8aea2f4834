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
constexpr int kPageCells = 2048 / kCell - 1;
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
std::optional<Page> TryPage(std::span<const Drawing* const> drawings) {
    std::vector<stbrp_rect> rects;
    for (const Drawing* drawing : drawings) rects.push_back({.w = Cells(*drawing).x, .h = Cells(*drawing).y});
    stbrp_context packer;
    std::array<stbrp_node, kPageCells> nodes;
    stbrp_init_target(&packer, kPageCells, kPageCells, nodes.data(), nodes.size());
    if (!stbrp_pack_rects(&packer, rects.data(), rects.size())) return std::nullopt;

    Page page;
    for (std::size_t i = 0; i < rects.size(); ++i) Place(page, *drawings[i], {rects[i].x, rects[i].y});
    return page;
}

/// Takes as many of the drawings as fit, the smallest first. Small ones are drawn many at a time and by turns, which
/// would take a draw call for each turn if they were on different pages.
Page FillPage(std::vector<const Drawing*>& waiting) {
    std::ranges::stable_sort(waiting, {}, [](const Drawing* each) { return each->size.x * each->size.y; });
    for (std::size_t count = waiting.size();; --count) {
        if (const std::optional<Page> page = TryPage(std::span(waiting).first(count))) {
            waiting.erase(waiting.begin(), waiting.begin() + count);
            return *page;
        }
    }
}

bool IsOpaque(const std::vector<engine::Pixel>& pixels) {
    return std::ranges::all_of(pixels, [](engine::Pixel pixel) { return pixel.a == 255; });
}

}  // namespace

std::vector<Page> Pack(const std::vector<const Drawing*>& atlas) {
    std::vector<Page> pages;
    std::vector<const Drawing*> waiting;
    for (const Drawing* drawing : atlas) {
        if (std::max(drawing->size.x, drawing->size.y) > kLargestShared) {
            Place(pages.emplace_back(), *drawing, {0, 0});
        } else {
            waiting.push_back(drawing);
        }
    }
    while (!waiting.empty()) pages.push_back(FillPage(waiting));
    return pages;
}

std::string Page::file() const {
    std::string contents = fmt::format("{} {} ", size.x, size.y);
    for (const auto& [drawing, corner] : members)
        contents += fmt::format("{} {} {} ", drawing->cacheFile, corner.x, corner.y);
    return fmt::format("{}-{}.px", members.front().drawing->atlas(), Hash(contents));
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
    WritePixelFile(folder / file(), page);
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
    return {{"file", file()}, {"width", size.x}, {"height", size.y}, {"sprites", sprites}};
}

}  // namespace bake
