// Which of the pizza's items the player owns. An unlock is saved at once and never taken back.
#pragma once

#include "cooking/pizza/pizza_assets.h"
#include "core/save/data_manager.h"

namespace Pizza {

struct DataSavePizza {
    std::vector<int> UnlockedSauces;
    std::vector<int> UnlockedIngredients;
    std::vector<int> UnlockedSpices;
    std::vector<int> UnlockedToppings;

    void Fields(Archive& archive);
};

class DataPizza : public SaveRecord<DataSavePizza> {
public:
    /// The one that the data manager holds.
    static DataPizza& Current();

    bool IsItemUnlocked(EItemType type, int id) const;
    bool IsSauceUnlocked(int id) const { return IsItemUnlocked(EItemType::Sauce, id); }
    bool IsIngredientUnlocked(int id) const { return IsItemUnlocked(EItemType::Ingredient, id); }
    bool IsSpicesUnlocked(int id) const { return IsItemUnlocked(EItemType::Spice, id); }
    bool IsToppingUnlocked(int id) const { return IsItemUnlocked(EItemType::Topping, id); }

    /// False if the player owned it already.
    bool UnlockItem(EItemType type, int id);
    bool UnlockSauce(int id) { return UnlockItem(EItemType::Sauce, id); }
    bool UnlockIngredient(int id) { return UnlockItem(EItemType::Ingredient, id); }
    bool UnlockSpice(int id) { return UnlockItem(EItemType::Spice, id); }
    bool UnlockTopping(int id) { return UnlockItem(EItemType::Topping, id); }

private:
    DataSavePizza Defaults() const override;
};

}  // namespace Pizza
