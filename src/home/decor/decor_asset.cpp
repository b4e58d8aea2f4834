/*
 * Finds categories and options in the decor catalogue. Lookups hand out pointers and references
 * into the catalogue's own vectors, and the position searches rely on that: they expect an element
 * obtained from here, not a copy.
 */
#include "home/decor/decor_asset.h"

#include <algorithm>

#include "core/save/data_manager.h"

namespace Decor {
namespace {

// Compares addresses, not values: the projection turns each element into its own address, so an
// equal copy gives -1.
template <class T>
int PositionOf(const T& element, const std::vector<T>& list) {
    const auto found = std::ranges::find(list, &element, [](const T& each) { return &each; });
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

}  // namespace

const OptionData* CategoryAsset::GetOptionDataByID(int id) const {
    const auto option = std::ranges::find(OptionDatas, id, &OptionData::ID);
    return option == OptionDatas.end() ? nullptr : &*option;
}

int CategoryAsset::GetOptionDataIndex(const OptionData& optionData) const {
    return PositionOf(optionData, OptionDatas);
}

const DecorAsset& DecorAsset::Current() {
    return *DataManager::Instance().GetAsset<DecorAsset>();
}

int DecorAsset::GetCategoryAssetIndex(const CategoryAsset& categoryAsset) const {
    return PositionOf(categoryAsset, CategoryAssets);
}

const OptionData& DecorAsset::GetOption(int categoryIndex, int optionID) const {
    const CategoryAsset& category = GetCategoryAssetByIndex(categoryIndex);
    const OptionData* option = category.GetOptionDataByID(optionID);
    // The fallback needs at least one option in the category; at throws on an empty list.
    return option ? *option : category.GetOptionDataByIndex(0);
}

}  // namespace Decor
