/*
 * Reads data/pizza.json into four assets, for sauces, ingredients, toppings and spices, and
 * appends them to the DataManager's list. ReadCatalogue makes each asset and passes every row to a
 * reader, which takes the common fields from ReadItemRow and adds its own. A key fetched with at()
 * must be present, or the JSON library throws.
 */
#include "scenes/pizza/pizza_catalogue.h"

#include <nlohmann/json.hpp>

#include "cooking/pizza/pizza_assets.h"
#include "engine/base/assets.h"
#include "engine/base/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/shortcuts.h"
#include "scenes/kitchen/catalogue_reader.h"

namespace scenes {
namespace {

using namespace Pizza;
using nlohmann::json;

Sprite SpriteOf(const json& name) {
    return Sprite(name.get<std::string>());
}

/// Lands whichever way round.
Template Scattered(std::string name, const Sprite& sprite) {
    return {std::move(name),
            [sprite](Node& node) { node.SetRotation(Random::Float(0, 360)).Add<SpriteRenderer>(sprite); }};
}

/// Rocks in time with the hand that holds it, in "sprinkle_spices".
Template Shaker(const Sprite& sprite) {
    // One round of six turns and a rest takes 6 * 0.11 + 0.28 = 0.94 seconds, so the two rounds
    // last 1.88. Each round ends at 0 degrees, which leaves the bottle upright.
    return {"spiceBottle", [sprite](Node& node) {
                node.Add<SpriteRenderer>(sprite, 1);
                const Sequence rocking(node);
                for (int shake = 0; shake < 2; ++shake) {
                    for (const float degrees : {5, -4, 5, -4, 3, 0}) {
                        rocking.Append(tween::Rotate(node, degrees, 0.11f).SetEase(Ease::InOutSine));
                    }
                    rocking.AppendInterval(0.28f);
                }
            }};
}

SauceContent ReadSauce(const json& row) {
    return {ReadItemRow(row), row.at("skin"), SpriteOf(row.at("sprite"))};
}

/// An ingredient or a topping is its own icon.
BaseItemData ReadPiece(const json& row) {
    BaseItemData item = ReadItemRow(row);
    item.Prefab = Scattered("piece", item.Icon);
    return item;
}

// The first flake picture also serves as the prefab's, so an empty "flakes" list throws at at(0).
SpiceContent ReadSpice(const json& row) {
    SpiceContent spice{ReadItemRow(row), Shaker(SpriteOf(row.at("bottle"))), {}};
    for (const json& flake : row.at("flakes")) spice.Spices.push_back(SpriteOf(flake));
    spice.Prefab = Scattered("flake", spice.Spices.at(0));
    return spice;
}

// The reader's result must fit the asset's own Content type, which is why ingredients and toppings
// can share ReadPiece.
template <class Asset>
std::shared_ptr<const GameAsset> ReadCatalogue(const json& file, std::string_view key, auto readRow) {
    const auto asset = std::make_shared<Asset>();
    asset->Contents = ReadItemRows<typename Asset::Content>(file, key, readRow);
    return asset;
}

}  // namespace

void AddPizzaCatalogues(DataManager& data) {
    assets::ReadJson("data/pizza.json", [&data](const json& file) {
        data.AssetsList.push_back(ReadCatalogue<SauceAsset>(file, "sauces", ReadSauce));
        data.AssetsList.push_back(ReadCatalogue<IngredientAsset>(file, "ingredients", ReadPiece));
        data.AssetsList.push_back(ReadCatalogue<ToppingAsset>(file, "toppings", ReadPiece));
        data.AssetsList.push_back(ReadCatalogue<SpiceAsset>(file, "spices", ReadSpice));
    });
}

}  // namespace scenes
