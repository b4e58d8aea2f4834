// The decor catalogue. A category is known by its position, in the save too; an option by its ID.
#pragma once

#include <string>
#include <vector>

#include "cooking/catalogue/item_asset.h"
#include "core/save/game_data.h"

namespace Decor {

/// The streamers. Their options are also the player's avatars.
inline constexpr int kCharacterCategory = 0;
inline constexpr int kOutfitCategory = 1;

struct OptionData {
    int ID = 0;
    Sprite Icon;
    /// Anything but an ad means coins.
    EUnlockType UnlockType = EUnlockType::Unlocked;
    int Price = 0;
    /// Of a streamer: the icon of the first outfit.
    Sprite IconDefault;
    /// Of a room or a table.
    Sprite ImageSprite;
    /// Of a streamer or an outfit: its half of the skin's name.
    std::string SkinName;
};

struct CategoryAsset {
    /// The kind of changer that applies its options.
    std::string Name;
    Sprite Icon;
    std::vector<OptionData> OptionDatas;

    /// Null if there is none.
    const OptionData* GetOptionDataByID(int id) const;
    const OptionData& GetOptionDataByIndex(int index) const { return OptionDatas.at(index); }
    int GetOptionDataCount() const { return static_cast<int>(OptionDatas.size()); }
    /// -1 if it is not one of these.
    int GetOptionDataIndex(const OptionData& optionData) const;
};

struct DecorAsset : GameAsset {
    std::vector<CategoryAsset> CategoryAssets;

    /// The one that the data manager holds.
    static const DecorAsset& Current();

    const CategoryAsset& GetCategoryAssetByIndex(int index) const { return CategoryAssets.at(index); }
    int GetCategoryAssetCount() const { return static_cast<int>(CategoryAssets.size()); }
    /// -1 if it is not one of these.
    int GetCategoryAssetIndex(const CategoryAsset& categoryAsset) const;

    /// The category's first if it has none with this ID.
    const OptionData& GetOption(int categoryIndex, int optionID) const;
    const Sprite& GetAvatar(int avatarId) const { return GetOption(kCharacterCategory, avatarId).Icon; }
};

}  // namespace Decor
