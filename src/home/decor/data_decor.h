// The decor that the player owns and has chosen. Each change is saved at once.
#pragma once

#include "core/save/data_manager.h"

namespace Decor {

struct CategoryData {
    int ID = 0;
    int SelectedItemID = 0;
    std::vector<int> UnlockedItems;

    void Fields(Archive& archive);
};

struct DataSaveDecor {
    /// In the catalogue's order.
    std::vector<CategoryData> CategoryDataList;

    void Fields(Archive& archive) { archive.Field("CategoryDataList", CategoryDataList); }
};

class DataDecor : public SaveRecord<DataSaveDecor> {
public:
    /// The one that the data manager holds.
    static DataDecor& Current();

    /// False if it was unlocked already.
    bool UnlockItem(int categoryIndex, int itemID);
    bool HasUnlockedItem(int categoryIndex, int itemID) const;
    void SetSelectedItem(int categoryIndex, int itemID);
    int GetSelectedItem(int categoryIndex) const;

    /// A choice that the catalogue no longer has gives way to its category's first option.
    void Initiate() override;

private:
    DataSaveDecor Defaults() const override;
};

}  // namespace Decor
