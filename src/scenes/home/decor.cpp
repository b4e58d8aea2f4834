// The decor's changers, and its sheet with the tabs and cells.
#include "core/flow/game_session.h"
#include "engine/render/sprite_renderer.h"
#include "home/decor/decor_controller.h"
#include "scenes/home/home_parts.h"

namespace scenes {
namespace {

using namespace Decor;
using widgets::Hue;

constexpr Vec2 kTab{136, 128};
constexpr Vec2 kCell{182, 250};

// Builds one tab for the CategoryItem template. The icon gets no sprite, since this builder
// doesn't know which category the tab will stand for.
void BuildTab(Node& node) {
    auto& tab = node.SetSize(kTab).Add<CategoryItem>();
    tab._button = widgets::Pressable(node, "button", {.size = kTab});
    Node& face = *tab._button->face();
    tab._nonSelected = widgets::Picture(face, "nonSelected", {.sprite = "ui/tile", .size = kTab}).node();
    // The selected tile is 12 px larger each way, 148 by 140 against 136 by 128, so it reaches 6
    // px past the plain one on every side.
    tab._selected = widgets::Picture(face, "selected", {.sprite = "ui/tile_mint", .size = kTab + 12.f}).node();
    tab._icon = widgets::Picture(widgets::Group(face, "iconHolder", {.at = {0, 7}}).SetScale(0.7f), "icon", {});
    tab._iconNoti = widgets::Picture(face, "iconNoti", {.sprite = "ui/dot", .at = {54, 52}, .size = {42, 42}}).node();
}

// Builds one option's cell: a tile to select it and, over the tile's foot, a button to buy it. The
// button is a child of the panel and not of the tile's face, so it is a press target of its own.
void BuildCell(Node& node) {
    constexpr Vec2 kFoot{0, -78};
    auto& cell = node.SetSize(kCell).Add<OptionItem>();
    Node& panel = widgets::Cover(node, "panel");
    cell._panel = panel;

    cell._btnSelected = widgets::Tile(panel, "btnSelected", {.size = kCell});
    // What the player is saving up for keeps its colours; only its price turns grey.
    cell._btnSelected->SetGreysOut(false);
    Node& face = *cell._btnSelected->face();
    cell._selected = widgets::SelectionFrame(*cell._btnSelected, "selected");
    cell._icon = widgets::IconOf(face);
    cell._icon->node().SetAnchoredPosition({0, 32}).SetSize({148, 148});
    cell._iconNoti = widgets::Picture(face, "iconNoti", {.sprite = "ui/dot", .at = {72, 106}, .size = {42, 42}}).node();
    // The status shares the foot of the cell with the price, at -70 against -78, so showing both
    // at once would overlap them.
    cell._txtStatus = widgets::Label(face, "txtStatus", {.at = {0, -70}, .size = {164, 50}, .font = 32, .wrap = false});
    cell._equippingLocalized = LocalizedString("decor.equipped");
    cell._ownedLocalized = LocalizedString("decor.owned");

    // The button is 110 px tall around -78, so it runs from -23 down to -133, 8 px below the
    // cell's own edge at -125.
    cell._btnBuy = widgets::Pressable(panel, "btnBuy", {.at = kFoot, .size = {kCell.x, 110}});
    Node& tag = *cell._btnBuy->face();
    cell._optionByMoney = widgets::Badge(tag, "optionByMoney", {.icon = "ui/coin", .size = {178, 58}, .hue = Hue::Sun});
    cell._txtPrice = widgets::LabelOf(*cell._optionByMoney, "txtPrice");
    cell._optionByAds = widgets::AdBadge(tag, "optionByAds", {0, 0});
}

}  // namespace

// The session must already have its main character and a background with the nodes "room" and
// "table". The character and outfit changers get the same skeleton, so what one sets on it the
// other finds there.
void BuildDecorController(Node& root) {
    const GameSession& session = GameSession::Current();
    Node& node = root.AddChild("DecorController");
    node.Add<DecorController>();
    node.Add<CharacterChanger>()._skeletonAnimation = session.MainCharacter()->Get<Skeleton>();
    node.Add<OutfitChanger>()._skeletonAnimation = session.MainCharacter()->Get<Skeleton>();
    node.Add<BackgroundChanger>()._spriteRenderer = session.Background()->Find("room").Get<SpriteRenderer>();
    node.Add<TableChanger>()._spriteRenderer = session.Background()->Find("table").Get<SpriteRenderer>();
}

// The CanvasGroup is fetched and not added, so the page must come with one. The panel is 600 px
// tall around -660, which spans -960 to -360.
DecorPanel& BuildDecorPanel(Node& screen) {
    Node& page = widgets::Page(screen, "decorPanel");
    auto& decor = page.Add<DecorPanel>();
    decor._canvasGroup = page.Get<CanvasGroup>();
    // From the canvas's bottom to just under the table's edge, so that the streamer and the cloth stay in view.
    Node& panel = widgets::Group(page, "panel", {.at = {0, -660}, .size = {1080, 600}});
    decor._panel = panel;

    widgets::Picture(panel, "sheet", {.sprite = "ui/strip", .at = {0, 12}, .size = {1060, 320}}).SetTakesPresses(true);
    ScrollView& cells =
        widgets::List(panel, "optionPanel",
                      {.at = {0, 14}, .size = {1036, 300}, .axis = Axis::Horizontal, .spacing = 20, .padding = 23});
    auto& options = cells.node().Add<OptionPanel>();
    options._scrollRect = cells;
    options._contentParent = cells.content();
    decor._optionPanel = options;

    auto& tabs = widgets::Row(panel, "categoryPanel", {.at = {-196, 226}, .spacing = 18}).Add<CategoryPanel>();
    // The tabs go straight into the row, whereas the cells go into the list's scrolled content.
    tabs._contentParent = tabs.node();
    decor._categoryPanel = tabs;
    decor._btnClose = widgets::RoundButton(panel, "btnClose", {.sprite = "ui/close", .at = {440, 222}});
    return decor;
}

// Only passes the builder on: BuildTab runs when a node is made from the template, not here.
Template CategoryItemTemplate() {
    return {"CategoryItem", BuildTab};
}

Template OptionItemTemplate() {
    return {"OptionItem", BuildCell};
}

}  // namespace scenes
