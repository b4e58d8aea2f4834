// The job's data: what customers order, the rounds of a shift, and how customers take it. A viewer's order takes its
// dish's picture from here too.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/save/game_data.h"

namespace JobGame {

struct JobGameConfig {
    static constexpr float TimePerRound = 10;
    /// What the round label counts up to.
    static constexpr int MaxRound = 6;
    static constexpr int MaxAnswerItems = 3;
    static constexpr float DefaultDuration = 0.36f;
    static constexpr float ShowBillDuration = 2;
};

struct JobItemData {
    int ID = 0;
    Sprite AnswerImage;
};

struct JobItemDataType {
    std::string Name;
    std::vector<JobItemData> ItemDatas;
};

struct JobAsset : GameAsset {
    /// Bubble tea, burger and pizza, in that order.
    std::vector<JobItemDataType> ItemDataTypes;

    const JobItemDataType& GetItemDataType(int index) const { return ItemDataTypes.at(index); }
    /// Null if no type has this name.
    const JobItemDataType* GetItemDataType(std::string_view name) const;
    /// One item each of so many different types; none at all if there are fewer types.
    std::vector<JobItemData> GetRandomItemData(std::size_t size) const;
    /// The first item of every type.
    std::vector<JobItemData> GetFirstListItemData() const;
};

struct RoundData {
    /// How many items the customer orders.
    int NumberOfQuestions = 0;
    int Bonus = 0;
};

struct RoundAsset : GameAsset {
    /// The last is the VIP's.
    std::vector<RoundData> RoundDatas;

    const RoundData& GetRoundData(int round) const { return RoundDatas.at(round); }
    int GetRoundCount() const { return static_cast<int>(RoundDatas.size()); }
};

struct CustomerData {
    std::string SkinName;
};

struct CustomerAsset : GameAsset {
    std::vector<std::string> HappyAnimations;
    std::vector<std::string> SadAnimations;

    const std::string& GetRandomHappyAnimation() const;
    const std::string& GetRandomSadAnimation() const;
};

}  // namespace JobGame

using JobGame::JobAsset;
