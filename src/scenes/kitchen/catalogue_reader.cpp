/*
 * Turns one catalogue row into an item. The id and the icon are required; the lock, the colour and
 * the prefab are added only when the row or the caller supplies them.
 */
#include "scenes/kitchen/catalogue_reader.h"

#include <nlohmann/json.hpp>

namespace scenes {
namespace {

// Each paid way stores the cost in a field of its own: "day" with a cost of 3 sets DayCost to 3
// and leaves the others alone. Ads need no cost.
void ReadLock(const nlohmann::json& row, BaseItemData& item) {
    const std::string unlock = row.at("unlock");
    if (unlock == "ads") {
        item.UnlockType = EUnlockType::Ads;
    } else if (unlock == "coin") {
        item.UnlockType = EUnlockType::Coin;
        item.MoneyCost = row.at("cost");
    } else if (unlock == "day") {
        item.UnlockType = EUnlockType::Day;
        item.DayCost = row.at("cost");
    } else if (unlock == "level") {
        item.UnlockType = EUnlockType::Level;
        item.LevelCost = row.at("cost");
    } else {
        throw std::invalid_argument(fmt::format("\"{}\" is no way to unlock an item", unlock));
    }
}

}  // namespace

BaseItemData ReadItemRow(const nlohmann::json& row, const TemplateMaker& maker) {
    BaseItemData item{.ID = row.at("id"), .Icon = Sprite(row.at("icon").get<std::string>())};
    if (row.contains("unlock")) ReadLock(row, item);
    if (row.contains("color")) item.Color = ParseColor(row.at("color").get<std::string>());
    // An empty std::function counts as false, and calling it would throw.
    if (maker) item.Prefab = maker(row);
    return item;
}

}  // namespace scenes
