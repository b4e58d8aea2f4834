// The diner, where the burger is stacked on a plate.
#include "cooking/burger/burger_steps.h"
#include "engine/skeleton/skeleton.h"
#include "scenes/burger/burger_dish.h"
#include "scenes/common/orders.h"
#include "scenes/common/world.h"
#include "scenes/kitchen/kitchen.h"
#include "scenes/scenes.h"

namespace scenes {
namespace {

using namespace BurgerGame;

// Registers the step by appending it to `_stepList`, so the order of the calls in
// `BuildBurgerGame` is the order of that list. The step is returned so that a caller can fill in
// what only that step has, as is done with `_sauce`.
template <class Step>
Step& AddStep(BurgerController& controller, BurgerLayer layer) {
    Node& node = controller.node().AddChild(std::string(ShortTypeName(typeid(Step))));
    auto& step = node.Add<Step>();
    step.Point = node.AddChild("Point", PointOf(layer));
    controller._stepList.emplace_back(step);
    return step;
}

Sauce& AddSauce(Node& burger) {
    Node& node = burger.AddChild("sauce", PointOf(BurgerLayer::Sauce));
    auto& skeleton = node.Add<Skeleton>("burger_sauce");
    // The enum's value doubles as the drawing order: bottom bun 0, meat 1, cheese 2, vegetable 3,
    // so the sauce is drawn at 4.
    skeleton.SetOrder(static_cast<int>(BurgerLayer::Sauce)).SetMasking(Masking::Outside);
    skeleton.SetAnimation("squeeze", false);
    // With a time scale of 0 the track does not advance by itself, so "squeeze" is held where it
    // starts.
    skeleton.SetTrackTimeScale(0);
    auto& sauce = node.Add<Sauce>();
    sauce._sauceAnimation = skeleton;
    return sauce;
}

}  // namespace

void BuildBurgerGame(Node& root) {
    AddKitchenBackdrop(root, "burger_kitchen");
    Prop(root, "plate", {.sprite = "burger/plate", .at = {0, -270}, .order = order::kCelebration - 1});

    auto& controller = root.AddChild("BurgerController").Add<BurgerController>();
    // This has to be set before the sauce step is added, since the sauce is hung on the holder's
    // node.
    controller._burgerHolder = AddEmptyBurger(root, "burgerHolder");
    AddStep<StepBottomBun>(controller, BurgerLayer::BottomBun);
    AddStep<StepMeat>(controller, BurgerLayer::Meat);
    AddStep<StepCheese>(controller, BurgerLayer::Cheese);
    AddStep<StepVegetable>(controller, BurgerLayer::Vegetable);
    AddStep<StepSauce>(controller, BurgerLayer::Sauce)._sauce = AddSauce(controller._burgerHolder->node());
    AddStep<StepTopBun>(controller, BurgerLayer::TopBun);
    AddStep<StepDecor>(controller, BurgerLayer::Decor);

    Interface ui(root);
    AddInGameScreen<BurgerGame::ScreenInGame, ItemPanel>(ui);
    AddCompleteScreen<ScreenComplete>(ui);
    AddKitchenPopups<BubbleTeaGame::PopupBuyConfirm>(ui);
}

}  // namespace scenes
