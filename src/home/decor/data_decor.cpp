/*
 * Keeps, for each category position in the catalogue, the option in use and the IDs that are
 * owned. A new save takes its shape from the catalogue, and Initiate fits an existing one to it,
 * so that the chosen option exists and is owned. UnlockItem and SetSelectedItem save at once,
 * while Initiate corrects the record in memory without saving.
 */
#include "home/decor/data_decor.h"

#include <algorithm>

#include "home/decor/decor_asset.h"

namespace Decor {

void CategoryData::Fields(Archive& archive) {
    archive.Field("ID", ID);
    archive.Field("SelectedItemID", SelectedItemID);
    archive.Field("UnlockedItems", UnlockedItems);
}

DataDecor& DataDecor::Current() {
    return *DataManager::Instance().GetData<DataDecor>();
}

DataSaveDecor DataDecor::Defaults() const {
    const DecorAsset& catalogue = DecorAsset::Current();
    DataSaveDecor save;
    for (int i = 0; i < catalogue.GetCategoryAssetCount(); ++i) {
        const int first = catalogue.GetCategoryAssetByIndex(i).GetOptionDataByIndex(0).ID;
        // The position serves as the category's ID, and the first option starts out both chosen
        // and owned.
        save.CategoryDataList.push_back({.ID = i, .SelectedItemID = first, .UnlockedItems = {first}});
    }
    return save;
}

void DataDecor::Initiate() {
    const DecorAsset& catalogue = DecorAsset::Current();
    for (int i = 0; i < catalogue.GetCategoryAssetCount(); ++i) {
        CategoryData& category = DataSave.CategoryDataList.at(i);
        // With options 1, 2 and 3, a saved 7 becomes 1 and a saved 2 stays 2.
        category.SelectedItemID = catalogue.GetOption(i, category.SelectedItemID).ID;
        // The option fallen back on may not be owned yet.
        if (!HasUnlockedItem(i, category.SelectedItemID)) category.UnlockedItems.push_back(category.SelectedItemID);
    }
}

bool DataDecor::UnlockItem(int categoryIndex, int itemID) {
    if (HasUnlockedItem(categoryIndex, itemID)) return false;
    DataSave.CategoryDataList.at(categoryIndex).UnlockedItems.push_back(itemID);
    SaveData();
    return true;
}

bool DataDecor::HasUnlockedItem(int categoryIndex, int itemID) const {
    return std::ranges::count(DataSave.CategoryDataList.at(categoryIndex).UnlockedItems, itemID) > 0;
}

void DataDecor::SetSelectedItem(int categoryIndex, int itemID) {
    DataSave.CategoryDataList.at(categoryIndex).SelectedItemID = itemID;
    SaveData();
}

int DataDecor::GetSelectedItem(int categoryIndex) const {
    return DataSave.CategoryDataList.at(categoryIndex).SelectedItemID;
}

}  // namespace Decor
