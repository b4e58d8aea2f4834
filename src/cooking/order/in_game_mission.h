// The dish that a viewer has ordered for this run. It is drawn at home and ticked off in a kitchen, and never saved.
#pragma once

#include <string>
#include <vector>

#include "cooking/catalogue/item_asset.h"
#include "framework/prelude.h"

/// One thing that the order asks for.
struct FoodInfo {
    int ID = 0;
    Sprite Icon;
    /// Of the list that it is picked from.
    std::string Name;
    bool IsDone = false;

    void Reset() { IsDone = false; }
};

class InGameMission : public Component {
public:
    static constexpr std::size_t kOrderItems = 3;

    static inline Event<> OnCompleted;
    static inline Event<> OnDoneAMission;

    std::string ViewerName;

    /// The one in the global registry.
    static InGameMission& Current();

    const std::vector<FoodInfo>& FoodInfos() const { return _foodInfos; }
    const Sprite& FoodIcon() const { return _foodIcon; }
    bool IsCompleted() const;

    /// Draws a new order: a free item for each of the first steps of one game.
    void Setup();
    /// A step of the game with this catalogue has ended on the item `id`.
    void CheckMission(const BubbleTeaAsset& gameAsset, int id);
    void CheckCompleted() const;

    void Created() override;

private:
    /// Each game's catalogue, at the index of that game's item type in the job's.
    std::vector<const BubbleTeaAsset*> _missionGameAssets;
    std::vector<FoodInfo> _foodInfos{kOrderItems};
    Sprite _foodIcon;
    int _currentMissionGameIndex = 0;
};
