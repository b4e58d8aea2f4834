// Which rows of a catalogue the player owns.
#pragma once

#include "cooking/catalogue/item_asset.h"
#include "core/save/data_manager.h"

namespace BubbleTeaGame {

struct DataUnlocked {
    /// The position of its list in the catalogue.
    int ID = 0;
    std::vector<int> UnlockedItems;

    void Fields(Archive& archive);
};

struct DataSaveBubbleTea {
    std::vector<DataUnlocked> DataUnlockedList;

    void Fields(Archive& archive);
};

/// Has an entry for every list of its catalogue, even if it was stored when there were fewer.
class UnlockRecord : public SaveRecord<DataSaveBubbleTea> {
public:
    /// Answers whether the item is new, and then saves at once.
    bool UnlockItem(int index, int itemID);
    bool HasUnlockedItem(int index, int itemID) const;

    /// Appends the IDs of the rows that are free from the start.
    static void SetupNewData(const std::vector<BaseItemData>& itemDataList, std::vector<int>& unlockedList);

private:
    DataSaveBubbleTea Defaults() const override;
    virtual const BubbleTeaAsset* catalogue() const = 0;
};

class DataBubbleTea : public UnlockRecord {
    const BubbleTeaAsset* catalogue() const override { return DataManager::Instance().GetAsset<BubbleTeaAsset>(); }
};

}  // namespace BubbleTeaGame

namespace BurgerGame {

class DataBurger : public BubbleTeaGame::UnlockRecord {
public:
    using DataSaveBurger = BubbleTeaGame::DataSaveBubbleTea;
    using DataUnlocked = BubbleTeaGame::DataUnlocked;

private:
    const BurgerAsset* catalogue() const override { return DataManager::Instance().GetAsset<BurgerAsset>(); }
};

}  // namespace BurgerGame
