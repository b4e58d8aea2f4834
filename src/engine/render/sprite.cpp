#include "engine/render/sprite.h"

#include <fmt/core.h>

#include <map>
#include <nlohmann/json.hpp>

#include "engine/base/assets.h"
#include "engine/render/pixel_file.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

/// A baked page. Its pixels stay on disk until the back end asks for them.
class Page final : public Sheet {
public:
    Page(const std::string& file, int width, int height) : Sheet(width, height, true), _asset("atlases/" + file) {}

    void Read(PixelRect, std::span<Pixel> pixels) const override {
        if (!ReadPixelFile(assets::Path(_asset), pixels)) throw AssetError(fmt::format("Damaged asset: {}", _asset));
    }

private:
    std::string _asset;
};

using Index = std::map<std::string, Sprite, std::less<>>;

Rect ReadRect(const nlohmann::json& json) {
    const auto [left, bottom, right, top] = json.get<std::array<float, 4>>();
    return {{left, bottom}, {right, top}};
}

Picture ReadPicture(const nlohmann::json& json, const std::shared_ptr<Sheet>& page) {
    const Rect area = ReadRect(json.at("area"));
    const Vec2 pageSize(page->width(), page->height());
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
            const auto page = std::make_shared<Page>(entry.at("file"), entry.at("width"), entry.at("height"));
            for (const nlohmann::json& json : entry.at("sprites")) {
                const Sprite sprite(ReadPicture(json, page));
                index.emplace(sprite.name(), sprite);
            }
        });
    });
    return index;
}

const Index& Baked() {
    static const Index index = ReadIndex();
    return index;
}

}  // namespace

const Picture Sprite::kNothing;

Sprite::Sprite(std::string_view name) {
    const auto found = Baked().find(name);
    if (found == Baked().end()) throw AssetError(fmt::format("Missing asset: art/{}.svg", name));
    *this = found->second;
}

Sprite::Sprite(const std::shared_ptr<Texture>& texture) : Sprite(texture, Vec2(texture->width(), texture->height())) {}

Sprite::Sprite(const std::shared_ptr<Texture>& texture, Vec2 size)
    : Sprite(Picture{.sheet = texture, .bounds = Rect::Around(Vec2(0), size)}) {}

bool Sprite::Exists(std::string_view name) {
    return Baked().contains(name);
}

const Sprite& Sprite::White() {
    static const Sprite white(std::make_shared<Texture>(1, 1, kWhite));
    return white;
}

std::shared_ptr<Texture> Sprite::texture() const {
    return std::dynamic_pointer_cast<Texture>(picture().sheet);
}

}  // namespace engine
