// The pizzeria, seen from above: the pizza is made on a round board.
#include "cooking/pizza/picking_steps.h"
#include "cooking/pizza/pizza_game_manager.h"
#include "cooking/pizza/popup_buy_confirm.h"
#include "cooking/pizza/popup_pizza_completed.h"
#include "cooking/pizza/screen_in_game.h"
#include "cooking/pizza/timed_steps.h"
#include "engine/base/type_name.h"
#include "framework/frame_work_utility.h"
#include "scenes/common/loops.h"
#include "scenes/common/orders.h"
#include "scenes/common/world.h"
#include "scenes/kitchen/kitchen.h"
#include "scenes/pizza/pizza_dish.h"
#include "scenes/scenes.h"

namespace scenes {
namespace {

using namespace Pizza;

// Around the pizza and its animation, which have order 0.
constexpr int kBoardOrder = -2;
// Between the board and the pizza, so the griller slides in under the dough.
constexpr int kGrillerOrder = -1;
// Shared by the hand and the knife, which both pass over the pizza.
constexpr int kToolOrder = 2;

// The rig names the skeleton to load, and the name is only the node's. The two may differ, as for
// "handAnimator" with the rig "cook_hand".
SpineAnimationHandler& AddAnimator(Node& parent, std::string name, std::string_view rig, int order) {
    Node& node = parent.AddChild(std::move(name));
    node.Add<Skeleton>(rig).SetOrder(order);
    return node.Add<SpineAnimationHandler>();
}

// Puts the step on its own node under the manager and appends it to the manager's list, so the
// order of the AddStep calls is the order of _steps.
template <class Step>
Step& AddStep(PizzaGameManager& manager) {
    auto& step = manager.node().AddChild(std::string(ShortTypeName(typeid(Step)))).Add<Step>();
    manager._steps.emplace_back(step);
    return step;
}

// Creates the pizza and both animators before the steps. The list then runs from dough through
// sauce, ingredient, topping, spice and baking to slicing, and moving a call here reorders it.
void AddGame(Node& root) {
    Node& node = root.AddChild("PizzaGameManager");
    auto& manager = node.Add<PizzaGameManager>();
    manager._pizzaHandler = AddPizza(node);
    manager._pizzaAnimator = AddAnimator(node, "pizzaAnimator", "pizza", 0);
    manager._handAnimator = AddAnimator(node, "handAnimator", "cook_hand", kToolOrder);

    auto& dough = AddStep<StepDough>(manager);
    dough._tutorialLocalizedString = LocalizedString("pizza.tap_dough");
    dough._doughCompletedSprite = Sprite("pizza_tools/base_raw");

    AddStep<StepChooseSauce>(manager);
    AddStep<StepIngredient>(manager);
    AddStep<StepTopping>(manager);
    AddStep<StepSpice>(manager);

    // The griller is not part of its step, which may end while it is still sliding away.
    auto& bake = AddStep<StepBakePizza>(manager);
    bake._griller =
        Prop(node, "griller", {.sprite = "pizza_tools/griller", .order = kGrillerOrder}).node().SetActive(false);
    // A child of the griller, so whatever is put into it travels along when the griller moves.
    bake._grillerContainer = bake._griller->AddChild("grillerContainer", Units({0, 384}));

    // Like the griller, the knife hangs under the manager's node, and its step only refers to it.
    AddStep<StepSlicePizza>(manager)._knife =
        Prop(node, "knife", {.sprite = "pizza_tools/cutter", .order = kToolOrder});
}

// DressTile supplies the cell's look, and this hands its parts to ItemContent. The renaming gives
// the nodes the names of the fields that hold them.
Template ItemContentTemplate() {
    return {"ItemContent", [](Node& cell) {
                const ItemTile tile = DressTile(cell);
                auto& item = cell.Add<ItemContent>();
                item._selectedButton = tile.button;
                item._iconImage = tile.icon;
                item._selected = tile.selected;
                item._adGo = tile.ad.SetName("adGo");
                item._coinGo = tile.coin.SetName("coinGo");
                item._dayGo = tile.day.SetName("dayGo");
                item._coinText = widgets::LabelOf(tile.coin, "coinText");
                item._dayText = widgets::LabelOf(tile.day, "dayText");
                // The 0 only fills the number's place in the text for a start.
                item._dayText->SetText(LocalizedString("pizza.day", 0));
                tile.button.node().SetName("selectedButton");
                tile.icon.node().SetName("iconImage");
            }};
}

/// With a hand that taps the dough for as long as the line is shown.
Text& AddTutorialLine(Node& page) {
    Text& line = HintLabel(page, "tutorialText");
    // The ring and the hand are children of the line, so its own position is subtracted to keep
    // them on the dough. With the line at (0, 600), the offset would be (30, -620), which is again
    // (30, -20) on the page.
    const Vec2 dough = Vec2(30, -20) - line.node().anchoredPosition();
    widgets::Picture(line.node(), "ring", {.sprite = "ui/tap_ring", .at = dough}).node().Add<Loop>(Loop::Ripple(0.9f));
    widgets::Picture(line.node(), "hand", {.sprite = "ui/hand", .at = dough + Vec2(88, -110)})
        .node()
        .Add<Loop>(Loop::Hop(0.9f, {26, -34}));
    return line;
}

// Fills in the fields of ScreenInGame from the parts that AddStrip returns. The cells are not made
// here: the screen gets only their template and the container.
void AddScreen(Interface& ui) {
    auto& screen = ui.AddScreen<Pizza::ScreenInGame>("ScreenInGame");
    Node& page = screen.node();
    screen._tutorialText = AddTutorialLine(page);

    const Strip bar = AddStrip(page, "panel");
    // The strip starts hidden through its CanvasGroup, so the node itself stays in place.
    FrameWorkUtility::SetActive(bar.panel.Get<CanvasGroup>(), false);
    screen._panel = bar.panel;
    screen._scroll = bar.pager;
    screen._container = bar.pager.content->SetName("container");
    screen._itemContentPrefab = ItemContentTemplate();
    screen._leftButton = bar.left;
    screen._rightButton = bar.right;
    bar.left.node().SetName("leftButton");
    bar.right.node().SetName("rightButton");

    screen._nextButton = NextButton(page, "nextButton");
    AddTopButtons(screen);
}

void AddCompletedPopup(Interface& ui) {
    auto& popup = ui.AddPopup<PopupPizzaCompleted>("PopupPizzaCompleted");
    // The button goes on the front layer that AddCelebration returns.
    popup._startLiveButton = StartLiveButton(AddCelebration(popup.node(), popup).front, "startLiveButton");
    popup._startLiveButton->SetGreysOut(false);
}

}  // namespace

// Sets up the scenery, then the interface, then the game. Backdrop and board lie below the pizza
// by their sorting orders, so their place in this function does not matter for drawing.
void BuildPizza(Node& root) {
    Prop(root, "backdrop",
         {.sprite = "pizza_kitchen/backdrop", .order = order::kBackdrop, .layer = SortingLayer::Background});
    Prop(root, "board", {.sprite = "pizza_kitchen/board", .order = kBoardOrder});

    // First, since the game registers in the scene's registry.
    Interface ui(root);
    AddScreen(ui);
    AddCompletedPopup(ui);
    AddKitchenPopups<PopupBuyConfirm>(ui);

    AddGame(root);
}

}  // namespace scenes
