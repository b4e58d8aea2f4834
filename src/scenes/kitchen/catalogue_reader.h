// Reads the lists of a cooking catalogue, whose rows look like these:
//
//     {"id": 0, "icon": "tea/flavour/milk", "color": "#E0A56B"}
//     {"id": 4, "icon": "burger/meat/shrimp_icon", "unlock": "coin", "cost": 300}
//
// "unlock" is "ads", "coin", "day" or "level"; a row without it is free. A row's other keys are its maker's.
#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json_fwd.hpp>

#include "cooking/catalogue/item_asset.h"
#include "engine/base/assets.h"

namespace scenes {

/// Makes what a row spawns.
using TemplateMaker = std::function<Template(const nlohmann::json& row)>;

BaseItemData ReadItemRow(const nlohmann::json& row, const TemplateMaker& maker = {});

/// The array under `key`. No two of its rows may have the same ID.
template <class Row>
std::vector<Row> ReadItemRows(const nlohmann::json& file, std::string_view key, const auto& readRow) {
    std::vector<Row> rows;
    assets::ReadEach(file, key, [&](const nlohmann::json& entry) {
        Row row{readRow(entry)};
        if (std::ranges::count(rows, row.ID, &BaseItemData::ID) > 0) {
            throw std::invalid_argument(fmt::format("the ID {} is taken", row.ID));
        }
        rows.push_back(std::move(row));
    });
    return rows;
}

template <class List>
std::shared_ptr<const ItemAsset> ReadItemList(const nlohmann::json& file, std::string_view key, std::string_view name,
                                              const TemplateMaker& maker = {}) {
    const auto readRow = [&maker](const nlohmann::json& row) { return ReadItemRow(row, maker); };
    return std::make_shared<List>(List{{std::string(name), ReadItemRows<BaseItemData>(file, key, readRow)}});
}

}  // namespace scenes
