// The pizza's four catalogues, one for each kind of item.
#pragma once

#include <algorithm>
#include <vector>

#include "cooking/catalogue/item_asset.h"

namespace Pizza {

enum class EItemType { Sauce, Topping, Ingredient, Spice };

struct SauceContent : BaseItemData {
    /// The skin of the animation that spreads it.
    std::string Name;
    /// What stays on the pizza.
    Sprite SauceSprite;
};

struct IngredientContent : BaseItemData {};
struct ToppingContent : BaseItemData {};

/// Its `Prefab` is one flake, which shows one of `Spices`.
struct SpiceContent : BaseItemData {
    Template SpiceBottle;
    std::vector<Sprite> Spices;
};

template <class Row>
struct ContentAsset : GameAsset {
    using Content = Row;

    /// In the order of the item bar.
    std::vector<Content> Contents;

    std::vector<BaseItemData> GetBaseContents() const { return {Contents.begin(), Contents.end()}; }

    /// Null if no row has this ID.
    const Content* Find(int id) const {
        const auto row = std::ranges::find(Contents, id, &BaseItemData::ID);
        return row == Contents.end() ? nullptr : &*row;
    }
};

struct SauceAsset : ContentAsset<SauceContent> {};
struct IngredientAsset : ContentAsset<IngredientContent> {};
struct SpiceAsset : ContentAsset<SpiceContent> {};
struct ToppingAsset : ContentAsset<ToppingContent> {};

}  // namespace Pizza
