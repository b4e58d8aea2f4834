// What can go into a dish. A catalogue has one list for each step of its game, and nothing but their positions ties
// the steps, the lists and the entries of the unlock record together.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/save/game_data.h"
#include "framework/prelude.h"

namespace BubbleTeaGame {

enum class EUnlockType { Unlocked, Ads, Coin, Day, Level };

struct BaseItemData {
    /// Saved in the unlock records, and matched by the viewer's order.
    int ID = 0;
    Sprite Icon;
    EUnlockType UnlockType = EUnlockType::Unlocked;
    int MoneyCost = 0;
    /// Whole days since the first start.
    int DayCost = 0;
    int LevelCost = 0;
    /// What a step spawns when the row is picked.
    Template Prefab;
    /// Of a tea.
    engine::Color Color = kWhite;
};

/// One step's rows, in the order of the strip.
struct ItemAsset {
    /// All lists of this name share their unlocks.
    static constexpr std::string_view kBeverage = "Beverage";

    std::string Name;
    std::vector<BaseItemData> DataList;

    const BaseItemData& GetDataByIndex(int index) const { return DataList.at(index); }
    /// Null if no row has this ID.
    const BaseItemData* GetDataByID(int id) const;
};

struct CupAsset : ItemAsset {};
struct BeverageAsset : ItemAsset {};
struct BubbleAsset : ItemAsset {};
struct ToppingAsset : ItemAsset {};
struct LidAsset : ItemAsset {};
struct StrawAsset : ItemAsset {};
struct LabelAsset : ItemAsset {};

struct BubbleTeaAsset : GameAsset {
    std::vector<std::shared_ptr<const ItemAsset>> ItemAssets;

    const ItemAsset& GetItemAsset(int index) const { return *ItemAssets.at(index); }
    /// -1 for a list of another catalogue.
    int GetIndex(const ItemAsset& asset) const;
};

}  // namespace BubbleTeaGame

namespace BurgerGame {

struct BottomBunAsset : BubbleTeaGame::ItemAsset {};
struct MeatAsset : BubbleTeaGame::ItemAsset {};
struct CheeseAsset : BubbleTeaGame::ItemAsset {};
struct VegetableAsset : BubbleTeaGame::ItemAsset {};
struct SauceAsset : BubbleTeaGame::ItemAsset {};
struct TopBunAsset : BubbleTeaGame::ItemAsset {};
struct DecorAsset : BubbleTeaGame::ItemAsset {};

struct BurgerAsset : BubbleTeaGame::BubbleTeaAsset {};

}  // namespace BurgerGame

using BubbleTeaGame::BaseItemData;
using BubbleTeaGame::BubbleTeaAsset;
using BubbleTeaGame::EUnlockType;
using BubbleTeaGame::ItemAsset;
