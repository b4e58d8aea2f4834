// Reads the lists of a cooking catalogue, whose rows look like these:
//
//     {"id": 0, "icon": "tea/flavour/milk", "color": "#E0A56B"}
//     {"id": 4, "icon": "burger/meat/shrimp_icon", "unlock": "coin", "cost": 300}
//
// "unlock" is "ads", "coin", "day" or "level"; a row without it is free. A row's other keys are its maker's.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "cooking/catalogue/item_asset.h"

namespace scenes {

/// Makes what a row spawns.
using TemplateMaker = std::function<Template(const nlohmann::json& row)>;

BaseItemData ReadItemRow(const nlohmann::json& row, const TemplateMaker& maker = {});
/// The array under `key`. No two of its rows may have the same ID.
std::vector<BaseItemData> ReadItemRows(const nlohmann::json& file, std::string_view key, const TemplateMaker& maker);

template <class List>
std::shared_ptr<const ItemAsset> ReadItemList(const nlohmann::json& file, std::string_view key, std::string_view name,
                                              const TemplateMaker& maker = {}) {
    return std::make_shared<List>(List{{std::string(name), ReadItemRows(file, key, maker)}});
}

}  // namespace scenes
