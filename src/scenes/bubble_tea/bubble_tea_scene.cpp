// The bubble-tea kitchen: a drink on the counter, a tap above it, and the nine steps.
#include "cooking/bubble_tea/bubble_tea_game_config.h"
#include "cooking/bubble_tea/steps/step_beverage.h"
#include "cooking/bubble_tea/steps/step_shake.h"
#include "engine/physics/collider.h"
#include "engine/render/sorting_group.h"
#include "engine/skeleton/skeleton.h"
#include "scenes/bubble_tea/effects.h"
#include "scenes/bubble_tea/measures.h"
#include "scenes/bubble_tea/part_templates.h"
#include "scenes/common/loops.h"
#include "scenes/common/orders.h"
#include "scenes/common/world.h"
#include "scenes/kitchen/kitchen.h"
#include "scenes/scenes.h"

namespace scenes {
namespace {

using namespace BubbleTeaGame;
using tea::kBase;
using tea::kRim;

BubbleTeaCup& AddDrink(Node& root) {
    Node& node = root.AddChild("teaCup");
    auto& drink = node.Add<BubbleTeaCup>();
    drink._sortingGroup = node.Add<SortingGroup>();
    constexpr Vec2 kReach{600, 960};
    // In the drink's own space the box runs from -315 to 645, which is from 40 below the cup's
    // base to well above its rim at 265.
    drink._collider = node.Add<BoxCollider>(
        Units(kReach), Collider::Options{.offset = Units(kBase + Vec2(0, kReach.y / 2 - 40)), .trigger = true});
    drink.SetEnableCollider(false);

    // The shadow and the grip below are children of the root, so neither inherits the drink's
    // tilt. The shadow is moved by UnderCup, and waits at the base's place until there is a cup.
    Prop(root, "shadow", {.sprite = "tea/shadow", .at = kBase, .order = order::kCelebration - 1})
        .node()
        .Add<tea::UnderCup>(drink);
    // More than the cup, so that a finger finds it whichever way it leans.
    root.AddChild("cupGrip", Units({0, 40}))
        .SetLayer(kCupLayer)
        .Add<BoxCollider>(Units({720, 780}), Collider::Options{.trigger = true});
    return drink;
}

/// Where a kind of part is let go, at a height above the cup's rim.
Node& AddHolder(Node& base, std::string name, float height) {
    // The parent's origin must be the cup's base. A lid's height of 150 then gives 540 + 150 = 690
    // pixels above that base.
    return base.AddChild(std::move(name), Units({0, kRim + height}));
}

/// Both pours share it.
void AddTap(Node& root, BubbleTeaCup& drink, std::initializer_list<StepBeverage*> pours) {
    Node& tap = Prop(root, "Tap", {.sprite = "tea/tap", .at = {0, 1560}, .order = tea::kTap}).node();
    Node& handle = Prop(tap, "Handle", {.sprite = "tea/tap_handle", .at = {160, -146}, .order = tea::kTap}).node();
    handle.SetRotation(25);
    auto& stream = Prop(tap, "Beverage", {.sprite = "tea/stream_0", .at = {0, -330}, .order = tea::kStream});
    auto& splash = Prop(stream.node(), "splash", {.sprite = "tea/splash", .order = tea::kSplash});
    // Pour reads the current cup's level as soon as it is enabled, so the stream is switched off
    // before Pour is added, and a cup must be there by the time it is switched on.
    stream.node().SetActive(false).Add<tea::Pour>(drink, stream, splash);

    for (StepBeverage* pour : pours) {
        pour->Tap = tap;
        pour->Handle = handle;
        pour->Beverage = stream;
        for (int frame = 0; frame < 4; ++frame) pour->BeverageSprites.emplace_back(fmt::format("tea/stream_{}", frame));
    }
}

// The hint serves twice, as the name of the step's node and, after a prefix, as the key of its
// text: "pearls" becomes "tea.pearls". Steps are listed in the order of the calls.
template <class Step>
Step& AddStep(BubbleTeaController& controller, const std::string& hint) {
    Step& step = controller.node().AddChild(hint).Add<Step>();
    step.DescriptionLocalized = LocalizedString("tea." + hint);
    controller._stepList.emplace_back(step);
    return step;
}

// The order of the calls matches that of the lists in ReadBubbleTeaCatalogue: nine steps, nine
// lists, with the shake seventh in both. Add, move or remove a step in both places.
void AddSteps(Node& root, BubbleTeaCup& drink, Skeleton& shakingHand) {
    auto& controller = root.AddChild("BubbleTeaController").Add<BubbleTeaController>();
    controller._teaCup = drink;
    // The holders hang from the drink and so tilt with it, while the spawners below belong to
    // their steps and do not.
    Node& base = drink.node().AddChild("holders", Units(kBase));

    AddStep<StepCup>(controller, "cup");

    auto& firstPour = AddStep<StepBeverage>(controller, "first_tea");
    firstPour.FillDuration = 1.5f;
    auto& secondPour = AddStep<StepBeverage2>(controller, "second_tea");
    secondPour.FillDuration = 2.1f;
    AddTap(root, drink, {&firstPour, &secondPour});

    auto& pearls = AddStep<StepBubble>(controller, "pearls");
    pearls._bubbleHolder = AddHolder(base, "bubbleHolder", 220);
    pearls._spawner = pearls.node().AddChild("spawner");

    // Ebb scales this node about the cup's base as the tea sinks, so the topping's holder goes
    // under it. The pearls' holder stays outside, since Ebb moves the pearls one by one and would
    // otherwise affect them twice.
    Node& afloat = base.AddChild("afloat").Add<tea::Ebb>(drink).node();
    auto& topping = AddStep<StepTopping>(controller, "topping");
    topping._toppingHolder = AddHolder(afloat, "toppingHolder", 190);
    topping._spawner = topping.node().AddChild("spawner");

    AddStep<StepLid>(controller, "lid")._lidHolder = AddHolder(base, "lidHolder", 150);
    AddStep<StepShake>(controller, "shake")._handAnimation = shakingHand;
    AddStep<StepStraw>(controller, "straw")._strawHolder = AddHolder(base, "strawHolder", 500);
    AddStep<StepLabel>(controller, "label");
}

void AddHint(BubbleTeaGame::ScreenInGame& screen) {
    Text& text = HintLabel(screen.node(), "txtDescription");
    screen._txtDescription = text.node().Add<TextDescription>();
    screen._txtDescription->_txtDescription = text;
    screen._txtDescription->_rectTransform = text.node();
}

/// The icon and the bar stand where the strip would. Returns the hand that shows how.
Skeleton& AddShakeGuide(BubbleTeaGame::ScreenInGame& screen) {
    Node& page = screen.node();
    // The bar and the icon start hidden, and the screen keeps references to both so that they can
    // be shown later.
    Node& bar = widgets::Group(page, "shakeProgressBar", {.at = {0, -690}}).SetActive(false);
    widgets::Picture(bar, "backing", {.sprite = "ui/pill_cream", .size = {810, 122}});
    screen._shakeProgressBar = bar.Add<ShakeProgressBar>();
    screen._shakeProgressBar->_progressValue =
        widgets::Bar(bar, "progressValue", {.size = {760, 76}, .hue = widgets::Hue::Pink});

    Node& icon = widgets::Picture(page, "shakeIcon", {.sprite = "tea/shake_icon", .at = {0, -510}}).node();
    icon.SetActive(false).Add<Loop>(Loop::Hop(0.6f, {0, 14}));
    screen._shakeIcon = icon;

    auto& hand = page.AddChild("handAnimation", {0, -10}).Add<Skeleton>("shake_hand");
    hand.SetAnimation("shake", true);
    return hand;
}

}  // namespace

// The order matters. The steps come last because they need the drink and also the hand, which
// exists only once the in-game screen has been built.
void BuildBubbleTeaGame(Node& root) {
    tea::SeparatePartLayers();
    AddKitchenBackdrop(root, "tea_kitchen");
    BubbleTeaCup& drink = AddDrink(root);

    Interface ui(root);
    auto& screen = AddInGameScreen<BubbleTeaGame::ScreenInGame, ItemPanel>(ui);
    AddHint(screen);
    Skeleton& shakingHand = AddShakeGuide(screen);
    auto& complete = AddCompleteScreen<ScreenComplete>(ui);
    // The button shares the parent of the next button, so the two are laid out and hidden together
    // with it.
    complete._btnStartLive = StartLiveButton(*complete._btnNext->node().parent(), "btnStartLive");
    AddKitchenPopups<PopupBuyConfirm>(ui);

    AddSteps(root, drink, shakingHand);
}

}  // namespace scenes
