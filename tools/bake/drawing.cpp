/*
 * Turns one SVG into the measurements and pixels that the baker needs. The constructor reads the
 * text, names the cache file and checks the root's attributes. `Pixels` takes the cached pixels or
 * has `Render` draw them with librsvg through Cairo, then reorders and stores them; `Png` and
 * `Standalone` bypass the cache. The style is kept as a view, so its text must outlive the
 * drawing.
 */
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

// Keeps the first line of the message; without a line break `find` gives `npos`, and `substr`
// keeps it all.
void ThrowIf(const GError* error) {
    if (!error) return;
    const std::string message = error->message;
    throw std::runtime_error(message.substr(0, message.find('\n')));
}

// Only the first element fills `root`; later ones find it set and return. The whole text is parsed
// all the same, so malformed markup further down throws too.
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
        // Reports elements left open at the end. It is skipped after a failed parse, which has
        // already set `error`.
        g_markup_parse_context_end_parse(context, &error);
    }
    ThrowIf(error);
    return root.value_or(Attributes{});
}

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

/// Cairo's view of premultiplied ARGB words.
Surface Over(std::vector<std::uint32_t>& argb, glm::ivec2 pixels) {
    // The surface borrows the vector's memory, so the vector must neither be resized nor die while
    // the surface is in use.
    return {cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(argb.data()), CAIRO_FORMAT_ARGB32,
                                                pixels.x, pixels.y, pixels.x * 4),
            cairo_surface_destroy};
}

template <std::size_t Count>
std::array<float, Count> Numbers(const Attributes& root, const std::string& key, const char* fallback) {
    std::string text = root.contains(key) ? root.at(key) : fallback;
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    std::array<float, Count> numbers{};
    for (float& number : numbers) stream >> number;
    // Exactly `Count` numbers pass: for four, "0,0 64 32" does, "0 0 64" fails the stream, and a
    // fifth word is caught by `more`.
    if (std::string more; !stream || stream >> more) {
        throw std::runtime_error(fmt::format("{} needs {} number(s)", key, Count));
    }
    return numbers;
}

}  // namespace

Drawing::Drawing(const fs::path& artFolder, const fs::path& file, std::string_view style)
    : name(file.lexically_relative(artFolder).replace_extension()), _svg(ReadFile(file)), _style(style) {
    // A change to the style or the SVG gives another name, so pixels of an older state are never
    // read back.
    cacheFile = Hash(fmt::format("{}{}{}", kVersion, _style, _svg)) + ".px";

    const Attributes root = RootAttributes(_svg);
    const auto [left, top, width, height] = Numbers<4>(root, "viewBox", "");
    // SVG's y points down, so top and bottom change places: the viewBox "-10 -20 40 50" becomes x
    // from -10 to 30 and y from -30 to 20.
    bounds = {{left, -top - height}, {left + width, -top}};
    slice = Numbers<4>(root, "data-slice", "0 0 0 0");
    repeat = Numbers<1>(root, "data-repeat", "0")[0];

    const float scale = Numbers<1>(root, "data-scale", "1")[0];
    const engine::Vec2 pixels = glm::round(bounds.size() * scale);
    // Checked before the conversion to integers. A drawing of 40 by 50 units at scale 0.5 is baked
    // at 20 by 25 pixels.
    if (scale <= 0 || std::min(pixels.x, pixels.y) < 1 || std::max(pixels.x, pixels.y) > kLargest) {
        throw std::runtime_error(fmt::format("its baked size must be from 1 to {} pixels", kLargest));
    }
    size = pixels;
    // Opposite margins are added, 0 and 2 across, 1 and 3 down, in viewBox units. They may meet
    // but not overlap.
    if (slice[0] + slice[2] > width || slice[1] + slice[3] > height) {
        throw std::runtime_error("data-slice is larger than the drawing");
    }
}

std::vector<engine::Pixel> Drawing::Pixels(const fs::path& cache) const {
    std::vector<engine::Pixel> pixels(size.x * size.y);
    if (engine::ReadPixelFile(cache / cacheFile, pixels)) return pixels;
    const std::vector<std::uint32_t> argb = Render(size);
    // After a miss the vector is cleared, since the loop appends. Rows are taken from the last to
    // the first because `Render` starts at the top and the result at the bottom.
    pixels.clear();
    for (int y = size.y - 1; y >= 0; --y) {
        for (const std::uint32_t word : std::span(&argb[y * size.x], size.x)) {
            // The word 0x80402010 becomes red 0x40, green 0x20, blue 0x10 and alpha 0x80, still
            // premultiplied.
            pixels.push_back(
                {std::uint8_t(word >> 16), std::uint8_t(word >> 8), std::uint8_t(word), std::uint8_t(word >> 24)});
        }
    }
    WritePixelFile(cache / cacheFile, pixels);
    return pixels;
}

std::string Drawing::Png(glm::ivec2 pixels) const {
    std::vector<std::uint32_t> argb = Render(pixels);
    const Surface surface = Over(argb, pixels);
    std::string png;
    // Cairo hands over the PNG in pieces, so each is appended. The lambda captures nothing, as it
    // must convert to a C function pointer; the string comes through `closure`.
    const auto append = [](void* closure, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(surface.get(), append, &png) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("Cannot make a PNG");
    }
    return png;
}

std::string Drawing::Standalone() const {
    const std::size_t root = _svg.find("<svg");
    // `npos` is passed on, so the check below covers both a missing tag and one that is never
    // closed.
    const std::size_t inside = root == std::string::npos ? root : _svg.find('>', root);
    if (inside == std::string::npos) throw std::runtime_error("There is no <svg> element");
    // The style goes right after the root's opening tag, in CDATA so that characters such as `<`
    // and `&` in it are not read as markup.
    return fmt::format("{}<style><![CDATA[\n{}]]></style>{}", _svg.substr(0, inside + 1), _style,
                       _svg.substr(inside + 1));
}

std::vector<std::uint32_t> Drawing::Render(glm::ivec2 pixels) const {
    const auto bytes = [](std::string_view text) { return reinterpret_cast<const guint8*>(text.data()); };
    g_autoptr(GError) error = nullptr;
    const std::unique_ptr<RsvgHandle, void (*)(void*)> handle(
        rsvg_handle_new_from_data(bytes(_svg), _svg.size(), &error), g_object_unref);
    ThrowIf(error);
    rsvg_handle_set_stylesheet(handle.get(), bytes(_style), _style.size(), &error);
    ThrowIf(error);

    // Starts as zeros, which are transparent, so whatever the drawing leaves uncovered stays so.
    std::vector<std::uint32_t> argb(pixels.x * pixels.y);
    const Surface surface = Over(argb, pixels);
    cairo_t* context = cairo_create(surface.get());
    const RsvgRectangle viewport{0, 0, bounds.size().x, bounds.size().y};
    // Each axis has its own scale, so the drawing fills `pixels` exactly and is stretched if the
    // proportions differ.
    cairo_scale(context, pixels.x / viewport.width, pixels.y / viewport.height);
    rsvg_handle_render_document(handle.get(), context, &viewport, &error);
    // Released before the error check, since a throw would skip it.
    cairo_destroy(context);
    ThrowIf(error);
    return argb;
}

}  // namespace bake
