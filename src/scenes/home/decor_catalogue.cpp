/*
 * Loads the decor catalogue from data/decor.json in three nested steps: ReadDecor walks the
 * categories, ReadCategory the options of one, and ReadOption the fields of one option. An entry
 * that breaks a rule is refused by throwing from inside the callbacks given to the assets helpers.
 * The result is handed out as const, so callers can share it but not change it.
 */
#include <nlohmann/json.hpp>

#include "engine/base/assets.h"
#include "scenes/home/home_parts.h"

namespace scenes {
namespace {

using nlohmann::json;

Sprite SpriteIfAny(const json& entry, const char* key) {
    return entry.contains(key) ? Sprite(entry.at(key).get<std::string>()) : Sprite();
}

// The id and the icon are required. Without a price it is 0, and without "ad" the option is sold
// for coins.
Decor::OptionData ReadOption(const json& entry) {
    const int price = entry.value("price", 0);
    if (price < 0) throw std::invalid_argument("its price is negative");
    return {
        .ID = entry.at("id"),
        .Icon = Sprite(entry.at("icon").get<std::string>()),
        .UnlockType = entry.value("ad", false) ? EUnlockType::Ads : EUnlockType::Coin,
        .Price = price,
        .IconDefault = SpriteIfAny(entry, "first_outfit_icon"),
        .ImageSprite = SpriteIfAny(entry, "picture"),
        .SkinName = entry.value("skin", ""),
    };
}

Decor::CategoryAsset ReadCategory(const json& entry) {
    Decor::CategoryAsset category{.Name = entry.at("changer"), .Icon = Sprite(entry.at("icon").get<std::string>())};
    assets::ReadEach(entry, "options", [&](const json& option) {
        // Looks only at the options already read in this category, so an id may recur in another
        // one.
        if (category.GetOptionDataByID(option.at("id"))) throw std::invalid_argument("its id is taken");
        category.OptionDatas.push_back(ReadOption(option));
    });
    if (category.OptionDatas.empty()) throw std::invalid_argument("it has no options");
    return category;
}

}  // namespace

std::shared_ptr<const Decor::DecorAsset> ReadDecor() {
    auto decor = std::make_shared<Decor::DecorAsset>();
    assets::ReadJson("data/decor.json", [&](const json& file) {
        assets::ReadEach(file, "categories",
                         [&](const json& entry) { decor->CategoryAssets.push_back(ReadCategory(entry)); });
    });
    return decor;
}

}  // namespace scenes
