/*
 * Builds the tile that stands for the viewer's order and the popup that shows it.
 * `AddMissionPopup` makes the dialog, then has helpers add the viewer's bubble, the dish, the row
 * of items and the reward, each storing its widgets in the popup's fields. Names and pictures that
 * depend on the order are left blank here for the popup to fill.
 */
#include "scenes/common/viewer_order.h"

#include "cooking/order/in_game_mission.h"

namespace scenes {
namespace {

using widgets::Label;

/// The viewer's message, above the card.
void BuildTitle(PopupMission& popup) {
    // Hung on the popup's own node and not on the card's panel, so it does not move along when
    // only the panel is moved.
    Node& title =
        widgets::Picture(popup.node(), "title", {.sprite = "ui/bubble", .at = {0, 630}, .size = {840, 190}}).node();
    widgets::Picture(title, "foodTitleImage", {.sprite = "live/avatar_bunny", .at = {-320, 6}});
    popup._title = title;
    popup._titleName = Label(title, "titleName",
                             {.at = {75, 38},
                              .size = {620, 64},
                              .font = 54,
                              .color = widgets::kBerry,
                              .align = Align::Start,
                              .wrap = false});
    Label(title, "message",
          {.text = "order.message", .at = {75, -24}, .size = {620, 60}, .font = 44, .align = Align::Start});
}

void BuildDish(PopupMission& popup, Node& panel) {
    constexpr Vec2 kDishAt{-230, 205};
    // Added before the dish's picture and at the same point, so the rays lie behind it.
    widgets::Rays(panel, "rays", {.at = kDishAt, .diameter = 320});
    popup._foodIconImage = widgets::Picture(panel, "foodIconImage", {.at = kDishAt, .size = {240, 240}});
    Label(panel, "request",
          {.text = "order.request", .at = {130, 240}, .size = {420, 60}, .font = 42, .color = widgets::kMocha});
    popup._foodNameText =
        Label(panel, "foodNameText", {.at = {130, 170}, .size = {460, 80}, .font = 62, .wrap = false});
}

// Makes one slot and returns its parts. The initialisers run in the order written, so the tick is
// created after the icon and is drawn over its corner.
Games::FoodContent BuildItem(Node& items) {
    Node& item = widgets::Group(items, "FoodContent", {.size = {232, 232}});
    widgets::Picture(item, "background", {.sprite = "ui/panel", .size = {232, 240}});
    return {
        .Icon = widgets::Picture(item, "Icon", {.at = {0, 8}, .size = {180, 180}}),
        .Name = Label(item, "Name", {.at = {0, -156}, .size = {244, 72}, .font = 40}),
        .Status = widgets::Picture(item, "Status", {.sprite = "ui/tick", .at = {88, 92}}),
    };
}

// The reward and the "completed" stamp share one place, since they stand for two states of the
// same order. The stamp is wider, 520 against 340, and is added later, so it covers the reward if
// both are active.
void BuildReward(PopupMission& popup, Node& panel) {
    constexpr Vec2 kRewardAt{0, -335};
    // The amount is formatted once, when the popup is built: a reward of 50 would read "+50".
    const widgets::Words amount = widgets::Plain(fmt::format("+{}", GameConfig::InGameMissionReward));
    Node& money = widgets::Pill(
        panel, "money",
        {.text = amount, .icon = "ui/coin", .at = kRewardAt, .size = {340, 92}, .hue = widgets::Hue::Sun});
    widgets::LabelOf(money, "moneyText");
    popup._money = money;

    Node& stamp = widgets::Pill(panel, "completedIcon",
                                {.text = "order.completed",
                                 .icon = "ui/stamp",
                                 .at = kRewardAt,
                                 .size = {520, 104},
                                 .hue = widgets::Hue::Mint});
    widgets::IconOf(stamp).node().SetScale(1.5f);
    popup._completedIcon = stamp.SetRotation(4);
}

}  // namespace

ButtonMission& MissionButton(Node& screen, std::string name) {
    Button& tile = widgets::Tile(screen, std::move(name), {.icon = "ui/list", .at = {-425, 846}, .size = {140, 140}});
    auto& mission = tile.node().Add<ButtonMission>();
    mission._button = tile;
    // The dot sits on the tile's face near its top right corner: the tile reaches 70 from its
    // middle and the dot is at 58.
    mission._notiIcon = widgets::Picture(*tile.face(), "notiIcon", {.sprite = "ui/dot", .at = {58, 58}}).node();
    return mission;
}

PopupMission& AddMissionPopup(Interface& ui) {
    auto [popup, panel, close, heading] = ui.AddDialog<PopupMission>(
        "PopupMission", {.title = "order.title", .at = {0, -10}, .size = {860, 900}, .close = "btnClose"});
    // Renamed so that "title" is left to the viewer's bubble, which `BuildTitle` creates under
    // that name.
    heading.node().SetName("heading");
    popup._panel = panel;
    popup._btnClose = close;
    BuildTitle(popup);
    BuildDish(popup, panel);
    Node& items = widgets::Row(panel, "foodContents", {.at = {0, -70}, .spacing = 24});
    // Appending in the order of creation makes an index in `_foodContents` match the place in the
    // row. Slots are 232 wide with 24 between them, so neighbours lie 256 apart.
    for (std::size_t i = 0; i < InGameMission::kOrderItems; ++i) popup._foodContents.push_back(BuildItem(items));
    BuildReward(popup, panel);
    return popup;
}

}  // namespace scenes
