/*
 * Keeps, for each list of a catalogue, the item IDs that the player owns. Defaults builds a fresh
 * record from the catalogue, one entry per list in the same order. The lookups then go by that
 * position and never read the entry's own ID.
 */
#include "cooking/catalogue/unlock_record.h"

#include <algorithm>

namespace BubbleTeaGame {

void DataUnlocked::Fields(Archive& archive) {
    archive.Field("ID", ID);
    archive.Field("UnlockedItems", UnlockedItems);
}

void DataSaveBubbleTea::Fields(Archive& archive) {
    archive.Field("DataUnlockedList", DataUnlockedList);
}

bool UnlockRecord::UnlockItem(int index, int itemID) {
    // A repeated unlock neither adds a duplicate nor saves.
    if (HasUnlockedItem(index, itemID)) return false;
    DataSave.DataUnlockedList.at(index).UnlockedItems.push_back(itemID);
    SaveData();
    return true;
}

bool UnlockRecord::HasUnlockedItem(int index, int itemID) const {
    return std::ranges::count(DataSave.DataUnlockedList.at(index).UnlockedItems, itemID) > 0;
}

void UnlockRecord::SetupNewData(const std::vector<BaseItemData>& itemDataList, std::vector<int>& unlockedList) {
    for (const BaseItemData& row : itemDataList) {
        if (row.UnlockType == EUnlockType::Unlocked) unlockedList.push_back(row.ID);
    }
}

DataSaveBubbleTea UnlockRecord::Defaults() const {
    if (!catalogue()) throw std::logic_error(GetName() + " has no catalogue");
    DataSaveBubbleTea save;
    for (const auto& list : catalogue()->ItemAssets) {
        // The ID is the number of entries so far: 0 for the first list, 1 for the second.
        DataUnlocked entry{.ID = static_cast<int>(save.DataUnlockedList.size())};
        SetupNewData(list->DataList, entry.UnlockedItems);
        save.DataUnlockedList.push_back(std::move(entry));
    }
    return save;
}

}  // namespace BubbleTeaGame
