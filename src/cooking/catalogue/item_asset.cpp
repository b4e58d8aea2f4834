/*
 * Looks up rows by ID and lists by identity, with linear searches that report a miss as null or
 * -1.
 */
#include "cooking/catalogue/item_asset.h"

#include <algorithm>

namespace BubbleTeaGame {

const BaseItemData* ItemAsset::GetDataByID(int id) const {
    const auto row = std::ranges::find(DataList, id, &BaseItemData::ID);
    return row == DataList.end() ? nullptr : &*row;
}

int BubbleTeaAsset::GetIndex(const ItemAsset& asset) const {
    // Compares addresses, so an equal copy of a list is not found.
    const auto list = std::ranges::find(ItemAssets, &asset, [](const auto& each) { return each.get(); });
    return list == ItemAssets.end() ? -1 : static_cast<int>(list - ItemAssets.begin());
}

}  // namespace BubbleTeaGame
