/*
 * Keeps one list of owned IDs for each kind of item, and answers and changes ownership through a
 * single lookup from kind to list. A new record starts with the IDs that the catalogue assets
 * provide, and each new unlock is written out immediately.
 */
#include "cooking/pizza/data_pizza.h"

#include "cooking/catalogue/unlock_record.h"

namespace Pizza {
namespace {

/// Null for a kind of item that does not exist.
template <class Save>
auto ListOf(Save& save, EItemType type) -> decltype(&save.UnlockedSauces) {
    // The return type follows the constness of the save: IsItemUnlocked gets a read-only list,
    // UnlockItem one that it can extend.
    switch (type) {
        case EItemType::Sauce: return &save.UnlockedSauces;
        case EItemType::Topping: return &save.UnlockedToppings;
        case EItemType::Ingredient: return &save.UnlockedIngredients;
        case EItemType::Spice: return &save.UnlockedSpices;
    }
    return nullptr;
}

template <class Asset>
std::vector<int> FreeRowsOf() {
    std::vector<int> ids;
    BubbleTeaGame::UnlockRecord::SetupNewData(DataManager::Instance().GetAsset<Asset>()->GetBaseContents(), ids);
    return ids;
}

}  // namespace

void DataSavePizza::Fields(Archive& archive) {
    archive.Field("UnlockedSauces", UnlockedSauces);
    archive.Field("UnlockedIngredients", UnlockedIngredients);
    archive.Field("UnlockedSpices", UnlockedSpices);
    archive.Field("UnlockedToppings", UnlockedToppings);
}

DataPizza& DataPizza::Current() {
    return *DataManager::Instance().GetData<DataPizza>();
}

bool DataPizza::IsItemUnlocked(EItemType type, int id) const {
    const std::vector<int>* list = ListOf(DataSave, type);
    // An unknown kind has no list and so counts as locked.
    return list && std::ranges::find(*list, id) != list->end();
}

bool DataPizza::UnlockItem(EItemType type, int id) {
    std::vector<int>* list = ListOf(DataSave, type);
    // Keeps the lists free of duplicates and avoids a needless save. Unlocking ID 7 twice answers
    // true, then false.
    if (!list || IsItemUnlocked(type, id)) return false;
    list->push_back(id);
    SaveData();
    return true;
}

DataSavePizza DataPizza::Defaults() const {
    // The values are matched by position, and all four are of the same type, so a swapped pair
    // would still compile. Keep the order in which the struct declares its fields.
    return {FreeRowsOf<SauceAsset>(), FreeRowsOf<IngredientAsset>(), FreeRowsOf<SpiceAsset>(),
            FreeRowsOf<ToppingAsset>()};
}

}  // namespace Pizza
