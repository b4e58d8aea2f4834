#include "drawing.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <map>
#include <optional>
#include <sstream>

#include "engine/render/pixel_file.h"

namespace bake {
namespace {

using Attributes = std::map<std::string, std::string>;

/// Raise it when the same drawing would be rendered otherwise.
constexpr int kVersion = 1;
/// With its margins, a drawing must fit the smallest texture that a desktop offers.
constexpr int kLargest = 4064;

void ThrowIf(const GError* error) {
    if (!error) return;
    const std::string message = error->message;
    throw std::runtime_error(message.substr(0, message.find('\n')));
}

Attributes RootAttributes(std::string_view svg) {
    std::optional<Attributes> root;
    GMarkupParser parser{};
    parser.start_element = [](GMarkupParseContext*, const char*, const char** names, const char** values, void* data,
                              GError**) {
        auto& found = *static_cast<std::optional<Attributes>*>(data);
        if (found) return;
        for (found.emplace(); *names; ++names, ++values) (*found)[*names] = *values;
    };
    g_autoptr(GMarkupParseContext) context = g_markup_parse_context_new(&parser, GMarkupParseFlags{}, &root, nullptr);
    g_autoptr(GError) error = nullptr;
    if (g_markup_parse_context_parse(context, svg.data(), svg.size(), &error)) {
        g_markup_parse_context_end_parse(context, &error);
    }
    ThrowIf(error);
    return root.value_or(Attributes{});
}

template <std::size_t Count>
std::array<float, Count> Numbers(const Attributes& root, const std::string& key, const char* fallback) {
    std::string text = root.contains(key) ? root.at(key) : fallback;
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    std::array<float, Count> numbers{};
    for (float& number : numbers) stream >> number;
    if (std::string more; !stream || stream >> more) {
        throw std::runtime_error(fmt::format("{} needs {} number(s)", key, Count));
    }
    return numbers;
}

}  // namespace

Drawing::Drawing(const fs::path& artFolder, const fs::path& file, std::string_view style)
    : name(file.lexically_relative(artFolder).replace_extension()), _svg(ReadFile(file)), _style(style) {
    cacheFile = Hash(fmt::format("{}{}{}", kVersion, _style, _svg)) + ".px";

    const Attributes root = RootAttributes(_svg);
    const auto [left, top, width, height] = Numbers<4>(root, "viewBox", "");
    bounds = {{left, -top - height}, {left + width, -top}};
    slice = Numbers<4>(root, "data-slice", "0 0 0 0");
    repeat = Numbers<1>(root, "data-repeat", "0")[0];

    const float scale = Numbers<1>(root, "data-scale", "1")[0];
    const engine::Vec2 pixels = glm::round(bounds.size() * scale);
    if (scale <= 0 || std::min(pixels.x, pixels.y) < 1 || std::max(pixels.x, pixels.y) > kLargest) {
        throw std::runtime_error(fmt::format("its baked size must be from 1 to {} pixels", kLargest));
    }
    size = pixels;
    if (slice[0] + slice[2] > width || slice[1] + slice[3] > height) {
        throw std::runtime_error("data-slice is larger than the drawing");
    }
}

std::vector<engine::Pixel> Drawing::Pixels(const fs::path& cache) const {
    std::vector<engine::Pixel> pixels(size.x * size.y);
    if (!engine::ReadPixelFile(cache / cacheFile, pixels)) {
        pixels = Render();
        WritePixelFile(cache / cacheFile, pixels);
    }
    return pixels;
}

std::vector<engine::Pixel> Drawing::Render() const {
    const auto bytes = [](std::string_view text) { return reinterpret_cast<const guint8*>(text.data()); };
    g_autoptr(GError) error = nullptr;
    const std::unique_ptr<RsvgHandle, void (*)(void*)> handle(
        rsvg_handle_new_from_data(bytes(_svg), _svg.size(), &error), g_object_unref);
    ThrowIf(error);
    rsvg_handle_set_stylesheet(handle.get(), bytes(_style), _style.size(), &error);
    ThrowIf(error);

    std::vector<std::uint32_t> argb(size.x * size.y);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(argb.data()),
                                                                   CAIRO_FORMAT_ARGB32, size.x, size.y, size.x * 4);
    cairo_t* context = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, bounds.size().x, bounds.size().y};
    cairo_scale(context, size.x / viewport.width, size.y / viewport.height);
    rsvg_handle_render_document(handle.get(), context, &viewport, &error);
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    ThrowIf(error);

    std::vector<engine::Pixel> pixels;
    pixels.reserve(argb.size());
    for (int y = size.y - 1; y >= 0; --y) {
        for (const std::uint32_t word : std::span(&argb[y * size.x], size.x)) {
            pixels.push_back(
                {std::uint8_t(word >> 16), std::uint8_t(word >> 8), std::uint8_t(word), std::uint8_t(word >> 24)});
        }
    }
    return pixels;
}

}  // namespace bake
