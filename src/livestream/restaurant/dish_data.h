// The restaurant's menu: what each dish costs, and how it looks at every stage of being eaten.
#pragma once

#include <string>
#include <vector>

#include "core/character/animation_type.h"
#include "core/save/game_data.h"
#include "engine/base/random.h"

/// One spoonful. Its last picture shows first, and each bite takes the last away.
struct FoodStep {
    std::vector<Sprite> sprites;
};

struct DishData {
    /// How the streamer takes each spoonful.
    EAnimationSpineType AnimationType = EAnimationSpineType::happy;
    /// A spoonful is eaten bite by bite for as long as it stays at the mouth.
    bool IsContinuous = false;
    /// Empty if the food's pictures have their own crockery.
    Sprite plateSprite;
    /// The whole dish.
    Sprite FoodSprite;
    /// From the finger to a lifted spoonful, in world units.
    Vec2 FoodStepOffset{0};
    /// What is left on the plate while the spoonful of the same index is lifted. May be empty.
    std::vector<Sprite> FoodStatusSprites;
    /// Eaten from the last to the first.
    std::vector<FoodStep> Steps;
};

struct DishDataSO {
    std::string Name;
    DishData Data;
};

struct DishOnConveyorData {
    DishDataSO DataSO;
    int Cost = 0;
};

struct DishOnConveyorSO : GameAsset {
    std::vector<DishOnConveyorData> Dishes;

    const DishOnConveyorData& GetRandomDish() const { return Random::Pick(Dishes); }
};
