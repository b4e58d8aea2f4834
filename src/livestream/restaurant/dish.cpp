/*
 * Feeds a dish to the streamer spoonful by spoonful. A press lifts the current DishStep, which
 * follows the pointer until its trigger meets the mouth. When the step reports a bite through
 * EatAction, Dish::Eat hides it, plays the reaction and, once the step is used up, moves on to the
 * one before it in allSteps. A dish with none left disables itself, and the one that finds no
 * other enabled brings up the completed popup. Init must come before any press, since it sets
 * currentStep.
 */
#include "livestream/restaurant/dish.h"

#include "core/ui/ui_manager.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "framework/audio/audio_manager.h"
#include "livestream/restaurant/popups.h"
#include "livestream/restaurant/restaurant_handler.h"
#include "sdk/vantor_sdk.h"

namespace Restaurant {
namespace {

bool IsMouth(const Collider& collider) {
    return collider.node().tag() == "Target";
}

}  // namespace

void DishStep::Init(FoodStep pictures, Sprite platePicture, bool continuous) {
    spriteRenderer = node().Get<SpriteRenderer>();
    step = std::move(pictures);
    foodStepSprite = std::move(platePicture);
    isContinuous = continuous;
}

void DishStep::SetSprite() {
    spriteRenderer->SetSprite(step.sprites.back());
}

void DishStep::TriggerEntered(Collider& other) {
    if (IsMouth(other)) Eat();
}

void DishStep::TriggerExited(Collider& other) {
    if (IsMouth(other)) iscountinueEating = false;
}

void DishStep::Tick() {
    if (!iscountinueEating) return;
    countTime -= Time::delta();
    if (countTime <= 0) Eat();
}

// Needs at least one picture left, which holds because Dish hides a used-up step and drops it. A
// continuous step with three pictures loses one on contact, one about a second later and the last
// after about two, and only then raises EatAction. Other steps raise it at each bite.
void DishStep::Eat() {
    step.sprites.pop_back();
    if (step.sprites.empty() || !isContinuous) return EatAction.Raise(step.sprites.empty());
    SetSprite();
    iscountinueEating = true;
    countTime = 1;
}

void Dish::Init(const DishData& data) {
    dishData = data;
    for (std::size_t i = 0; i < data.Steps.size(); ++i) {
        DishStep& spoonful = *stepPrefab.Instantiate(node()).Get<DishStep>();
        spoonful.SetActive(false);
        // FoodStatusSprites must be empty or at least as long as Steps: at(i) throws on a shorter
        // one.
        spoonful.Init(data.Steps[i], data.FoodStatusSprites.empty() ? Sprite() : data.FoodStatusSprites.at(i),
                      data.IsContinuous);
        allSteps.emplace_back(spoonful);
    }
    InitCurrentStep();
    plateRenderer->SetSprite(data.plateSprite);
    foodRenderer->SetSprite(data.IsContinuous ? currentStep->GetContinuosFoodStepSprite() : data.FoodSprite);
}

void Dish::InitCurrentStep() {
    currentStep = allSteps.back();
    currentStep->SetSprite();
    currentStep->EatAction.Subscribe(this, &Dish::Eat);
}

void Dish::SetCurrentStep() {
    // Comes before InitCurrentStep, while currentStep is still the eaten spoonful: the plate must
    // keep what was left beside that one.
    foodRenderer->SetSprite(currentStep->GetFoodStepSprite());
    InitCurrentStep();
}

void Dish::Refresh() {
    foodRenderer->SetSprite(dishData.FoodSprite);
}

void Dish::Scoop(bool lift) {
    // Eat has already cleared isScooping when the finger is released after a bite, so that release
    // stops here and does not cut the chewing short with the idle state.
    if (lift == isScooping) return;
    isScooping = lift;
    currentStep->SetActive(lift);
    if (lift) {
        // At once: it may last have been at the mouth, where it would be bitten before it had moved.
        SetHolderPositionByTouchPosition();
        lastFoodSpriteState = foodRenderer->sprite();
        foodRenderer->SetSprite(currentStep->GetFoodStepSprite());
        RestaurantManager::Instance().SetCharacterWaitToEat();
    } else {
        foodRenderer->SetSprite(dishData.IsContinuous ? currentStep->GetContinuosFoodStepSprite()
                                                      : lastFoodSpriteState);
        RestaurantManager::Instance().SetCharacterIdle();
    }
}

void Dish::Tick() {
    if (isScooping) SetHolderPositionByTouchPosition();
}

void Dish::SetHolderPositionByTouchPosition() {
    currentStep->node().SetWorldPosition(Input::worldPoint() + dishData.FoodStepOffset);
}

Task Dish::Eat(bool isDone) {
    AudioManager::Instance().StopSound(ESound::eating);
    AudioManager::Instance().PlaySound(ESound::eating);
    RestaurantManager::Instance().SetCharacterEat([reaction = dishData.AnimationType] {
        RestaurantManager::Instance().SetEatDone(reaction);
        AudioManager::Instance().StopSound(ESound::eating);
    });
    isScooping = false;
    currentStep->SetActive(false);
    if (!isDone) co_return;

    allSteps.pop_back();
    currentStep->EatAction.Unsubscribe(this);
    if (!allSteps.empty()) co_return SetCurrentStep();
    // Comes before the question below, which looks for enabled dishes: still enabled, this one
    // would count as uneaten and the meal would not end.
    SetEnabled(false);
    if (!RestaurantHandler::Of(*this).IsAllDishesEaten()) co_return;

    console::Log("[RESTAURANT] đã ăn xong hết");
    co_await Seconds(1);
    RestaurantManager::Instance().SetCharacterHappy();
    co_await Seconds(1);
    IUIManager::Of(*this).ShowPopup<PopupCompleted>();
    VantorSDK::instance->LogSessionPlay("restaurant_play");
}

}  // namespace Restaurant
