// A dish on the stream's table. Pressing it lifts a spoonful, which follows the finger and is eaten at the mouth.
#pragma once

#include <vector>

#include "livestream/restaurant/dish_data.h"

namespace Restaurant {

/// One spoonful. Its node has a trigger, and is active only while it is lifted.
class DishStep : public Component {
public:
    /// After a bite, with whether the spoonful is finished. A continuous one reports only its last bite.
    Event<bool> EatAction;

    void Init(FoodStep pictures, Sprite platePicture, bool continuous);
    /// Shows what is left of it.
    void SetSprite();
    const Sprite& GetContinuosFoodStepSprite() const { return step.sprites.back(); }
    /// What the plate holds while this is lifted.
    const Sprite& GetFoodStepSprite() const { return foodStepSprite; }
    void SetActive(bool active) { node().SetActive(active); }

    void TriggerEntered(Collider& other) override;
    void TriggerExited(Collider& other) override;
    void Tick() override;
    /// Put down at the mouth, it must not bite on in mid-air when it is next lifted.
    void Disabled() override { iscountinueEating = false; }

private:
    void Eat();

    Ref<SpriteRenderer> spriteRenderer;
    Sprite foodStepSprite;
    FoodStep step;
    bool isContinuous = false;
    bool iscountinueEating = false;
    /// Seconds to the next bite.
    float countTime = 0;
};

/// Its node has a collider to press. It disables itself when it has been eaten.
class Dish : public Component {
public:
    // Set by the scene.
    Template stepPrefab;
    Ref<SpriteRenderer> plateRenderer;
    Ref<SpriteRenderer> foodRenderer;

    void Init(const DishData& data);
    /// Looks full again.
    void Refresh();

    void ColliderPressed() override { Scoop(true); }
    void ColliderReleased() override { Scoop(false); }
    void Tick() override;

private:
    void Scoop(bool lift);
    void SetHolderPositionByTouchPosition();
    Task Eat(bool isDone);
    void InitCurrentStep();
    void SetCurrentStep();

    /// Those not yet eaten; the last is the current one.
    std::vector<Ref<DishStep>> allSteps;
    DishData dishData;
    Ref<DishStep> currentStep;
    bool isScooping = false;
    /// What the plate held before the lift.
    Sprite lastFoodSpriteState;
};

}  // namespace Restaurant
