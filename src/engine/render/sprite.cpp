/*
 * Turns the atlas index into sprites that can be looked up by name, and wraps painted textures as
 * sprites. The index is read on the first lookup: each entry becomes a page, and each drawing on
 * it a picture that points to that page. Page pixels are not loaded with it, but read from disk a
 * level at a time.
 */
#include "engine/render/sprite.h"

#include <fmt/core.h>

#include <map>
#include <nlohmann/json.hpp>

#include "engine/base/assets.h"
#include "engine/render/pixel_file.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

/// A baked page. Its pixels stay on disk, in a file for each level, until the back end asks for them.
class Page final : public Sheet {
public:
    explicit Page(const nlohmann::json& json)
        : Sheet(json.at("width"), json.at("height")),
          _files(json.at("files").get<std::vector<std::string>>()),
          _coarse(json.at("coarse")) {}

    int levels() const override { return int(_files.size()); }
    // A coarse page is wanted at full size even in a small window; the others can start one
    // halving down.
    int levelAtHalfSize() const override { return _coarse ? 0 : 1; }

    // The area is ignored, so `pixels` has to be sized for what the level's file holds. A level
    // without a file makes `at` throw.
    void Read(int level, PixelRect, std::span<Pixel> pixels) const override {
        const std::string asset = "atlases/" + _files.at(level);
        if (!ReadPixelFile(assets::Path(asset), pixels)) throw AssetError(fmt::format("Damaged asset: {}", asset));
    }

private:
    std::vector<std::string> _files;
    bool _coarse;
};

using Index = std::map<std::string, Sprite, std::less<>>;

Rect ReadRect(const nlohmann::json& json) {
    const auto [left, bottom, right, top] = json.get<std::array<float, 4>>();
    return {{left, bottom}, {right, top}};
}

// Turns page pixels into fractions: an area from x 256 to 512 on a page 1024 wide gives 0.25 to
// 0.5.
Picture ReadPicture(const nlohmann::json& json, const std::shared_ptr<Sheet>& page) {
    const Rect area = ReadRect(json.at("area"));
    const Vec2 pageSize(page->width(), page->height());
    // Borders are stored with the top second, unlike the rectangles above, where the bottom is
    // second. Without a slice all four are zero.
    const auto [left, top, right, bottom] = json.value("slice", std::array<float, 4>{});
    return {.name = json.at("name"),
            .sheet = page,
            .uv = {area.min / pageSize, area.max / pageSize},
            .bounds = ReadRect(json.at("bounds")),
            .slice = {left, top, right, bottom},
            .repeat = json.value("repeat", 0.f),
            .opaque = json.value("opaque", false)};
}

Index ReadIndex() {
    Index index;
    assets::ReadJson("atlases/index.json", [&](const nlohmann::json& root) {
        assets::ReadEach(root, "pages", [&](const nlohmann::json& entry) {
            const auto page = std::make_shared<Page>(entry);
            for (const nlohmann::json& json : entry.at("sprites")) {
                const Sprite sprite(ReadPicture(json, page));
                // The first drawing of a name wins, since `emplace` leaves an existing entry
                // alone.
                index.emplace(sprite.name(), sprite);
            }
        });
    });
    return index;
}

const Index& Baked() {
    // Read once, at the first lookup. If reading throws, nothing is kept and the next lookup tries
    // again.
    static const Index index = ReadIndex();
    return index;
}

}  // namespace

const Picture Sprite::kNothing;

// Sprites of one name share one picture and so compare equal, because equality compares the
// pointers.
Sprite::Sprite(std::string_view name) {
    const auto found = Baked().find(name);
    if (found == Baked().end()) throw AssetError(fmt::format("Missing asset: art/{}.svg", name));
    *this = found->second;
}

Sprite::Sprite(const std::shared_ptr<Texture>& texture) : Sprite(texture, Vec2(texture->width(), texture->height())) {}

// The default `uv` takes in the whole texture. A size of 300 x 450 gives bounds from -150, -225 to
// 150, 225.
Sprite::Sprite(const std::shared_ptr<Texture>& texture, Vec2 size)
    : Sprite(Picture{.sheet = texture, .bounds = Rect::Around(Vec2(0), size)}) {}

bool Sprite::Exists(std::string_view name) {
    return Baked().contains(name);
}

const Sprite& Sprite::White() {
    static const Sprite white(std::make_shared<Texture>(1, 1, kWhite));
    return white;
}

// Null for an empty sprite too, which has no sheet to cast.
std::shared_ptr<Texture> Sprite::texture() const {
    return std::dynamic_pointer_cast<Texture>(picture().sheet);
}

}  // namespace engine
