#include "scenes/kitchen/catalogue_reader.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/base/assets.h"

namespace scenes {
namespace {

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
    if (maker) item.Prefab = maker(row);
    return item;
}

std::vector<BaseItemData> ReadItemRows(const nlohmann::json& file, std::string_view key, const TemplateMaker& maker) {
    std::vector<BaseItemData> rows;
    assets::ReadEach(file, key, [&](const nlohmann::json& row) {
        BaseItemData item = ReadItemRow(row, maker);
        if (std::ranges::count(rows, item.ID, &BaseItemData::ID) > 0) {
            throw std::invalid_argument(fmt::format("the ID {} is taken", item.ID));
        }
        rows.push_back(std::move(item));
    });
    return rows;
}

}  // namespace scenes
