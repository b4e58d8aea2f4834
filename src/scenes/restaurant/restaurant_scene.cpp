// The restaurant: a belt behind a table for three dishes, and the stream on which they are eaten.
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "livestream/restaurant/popups.h"
#include "livestream/restaurant/restaurant_handler.h"
#include "scenes/common/back_button.h"
#include "scenes/common/loops.h"
#include "scenes/common/orders.h"
#include "scenes/common/world.h"
#include "scenes/livestream/on_air.h"
#include "scenes/livestream/reward_popups.h"
#include "scenes/restaurant/belt.h"
#include "scenes/scenes.h"

namespace scenes {
namespace {

using namespace Restaurant;

// Used by both the ordering table and the stream, so a dish keeps its horizontal place from one
// view to the other. If kPlaces grows, the places not listed here become 0, in the middle.
constexpr float kPlaceX[RestaurantHandler::kPlaces]{-350, 0, 350};

void Backdrop(Node& page, std::string name, const char* sprite, float y) {
    widgets::Picture(page, std::move(name), {.sprite = sprite, .at = {0, y}, .stretch = true});
}

// The pill gets the name with "Pill" added, and the label inside it gets the name itself, so
// "costText" sits in "costTextPill".
Text& Tally(Node& page, const std::string& name, const widgets::Art& icon, Vec2 at) {
    return widgets::LabelOf(widgets::Pill(page, name + "Pill", {.icon = icon, .at = at, .size = {320, 92}}), name);
}

// Makes the screen where dishes are chosen and paid for. The belt is added between the backdrop
// and the table, which puts it behind the table, and the mats come after the table so that they
// lie on it.
RestaurantHandler& BuildOrderingView(Interface& ui) {
    auto& screen = ui.AddScreen<RestaurantHandler>("ScreenRestaurant");
    Node& page = screen.node();
    Backdrop(page, "backdrop", "restaurant/backdrop", 0);
    AddBelt(page, 230);
    Backdrop(page, "table", "restaurant/table", -60);
    widgets::Label(page, "hint",
                   {.text = "restaurant.choose", .at = {0, -4}, .size = {960, 90}, .font = 64, .outlined = true});
    for (const float x : kPlaceX) widgets::Picture(page, "mat", {.sprite = "restaurant/place_mat", .at = {x, -270}});
    for (int place = 0; place < RestaurantHandler::kPlaces; ++place) {
        // Each place stands 10 pixels above the middle of its mat and is handed over by index,
        // left to right.
        screen.tableTransforms[place] = widgets::Group(page, "tablePlace", {.at = {kPlaceX[place], -260}});
    }

    screen.dishAmountText = Tally(page, "dishAmountText", "home/bowl", {-190, -500});
    screen.costText = Tally(page, "costText", "ui/coin", {210, -500});
    screen.buttonPay = widgets::Action(page, "buttonPay", {.label = "restaurant.pay", .at = {0, -680}});
    // The handler gets the button's background along with a mint and a grey sprite, so it can
    // change the look without making a new button.
    screen._buttonPicture = widgets::BackgroundOf(screen.buttonPay->node(), "buttonPicture");
    screen._buttonOn = Sprite("ui/button_mint");
    screen._buttonOff = Sprite("ui/button_grey");
    screen._btnBack = BackButton(page, "btnBack");
    return screen;
}

// Starts with no picture. Its order of 10 puts it above the plate, at 0, and the food, at 1. The
// collider is a trigger, as is the dish's.
void BuildSpoonful(Node& spoonful) {
    spoonful.Add<SpriteRenderer>(Sprite(), 10);
    spoonful.Add<CircleCollider>(Units(60), Collider::Options{.trigger = true});
    spoonful.Add<DishStep>();
}

// Builds the view that shows the eating, inactive at first, and stores its dishes in the handler
// by place. The index here has to match that of tableTransforms, since both stand for the same
// place on the table.
Node& BuildStreamView(Node& root, RestaurantHandler& handler) {
    Node& view = root.AddChild("ScreenLive").SetActive(false);
    for (int place = 0; place < RestaurantHandler::kPlaces; ++place) {
        // The middle dish sits 60 pixels lower than its neighbours.
        Node& node = view.AddChild("Dish", Units({kPlaceX[place], place == 1 ? -560 : -500}));
        node.Add<BoxCollider>(Units({330, 270}), Collider::Options{.trigger = true});
        auto& dish = node.Add<Dish>();
        // The template holds the function, so a spoonful is built only when the template is used.
        dish.stepPrefab = {"DishStep", BuildSpoonful};
        dish.plateRenderer = Prop(node, "plateRenderer", {});
        dish.foodRenderer = Prop(node, "foodRenderer", {.order = 1});
        handler.dishesOnTable[place] = dish;
    }

    Node& canvas = AddCanvas(view, "LiveCanvas", order::kScreens);
    OnAirLamp(canvas, {-400, 716});
    Emojis(canvas, true);
    widgets::Label(canvas, "hint",
                   {.text = "restaurant.feed", .at = {0, -750}, .size = {960, 80}, .font = 54, .outlined = true})
        .node()
        .Add<Loop>(Loop::Options{.alpha = {{{6, 1}, {6.5f, 0}}}});
    return view;
}

// The header belongs to the interface's screens and not to one of the two views, so hiding either
// view leaves it alone.
PopupHeader& BuildHeader(Interface& ui) {
    auto& header = widgets::Cover(ui.screens(), "popupHeader").Add<PopupHeader>();
    Livestream::MiniAvatarPanel& profile = AvatarPanel(header.node());
    profile.Refresh();
    header._profile = profile.node().SetName("profile");
    return header;
}

// Offers two ways to earn when the money falls short. The buttons are 360 wide and centred at -195
// and 195, which leaves a gap of 30 between them.
void AddEnoughMoneyPopup(Interface& ui) {
    auto [popup, panel, close, title] = ui.AddDialog<PopupEnoughMoney>(
        "PopupEnoughMoney", {.title = "restaurant.too_dear", .size = {880, 860}, .close = "btnClose"});
    widgets::Rays(panel, "rays", {.at = {0, 170}, .diameter = 400});
    widgets::Picture(panel, "coins", {.sprite = "ui/coin_heap", .at = {0, 170}, .size = {300, 225}});
    widgets::Label(panel, "advice", {.text = "restaurant.earn", .at = {0, -75}, .size = {720, 150}});
    popup._btnClose = close;
    popup._btnLive = widgets::Action(
        panel, "btnLive",
        {.label = "restaurant.live", .at = {-195, -275}, .size = {360, 144}, .hue = widgets::Hue::Pink});
    popup._btnJob =
        widgets::Action(panel, "btnJob", {.label = "restaurant.job", .at = {195, -275}, .size = {360, 144}});
}

}  // namespace

// The order matters. The ordering view comes first because the stream view writes its dishes into
// that handler, and the header comes before the completed popup, which is given a reference to it.
// The manager holds both views, of which only the ordering one starts active.
void BuildRestaurant(Node& root) {
    auto& manager = root.AddChild("RestaurantManager").Add<RestaurantManager>();
    Interface ui(root);
    RestaurantHandler& handler = BuildOrderingView(ui);
    manager.ScreenRestaurant = handler.node();
    manager.ScreenLive = BuildStreamView(root, handler);
    manager._popupHeader = BuildHeader(ui);

    AddEnoughMoneyPopup(ui);
    AddCompletedPopup<PopupCompleted>(ui, "PopupCompleted")._popupHeader = manager._popupHeader;
    AddLevelUpPopup(ui);
}

}  // namespace scenes
