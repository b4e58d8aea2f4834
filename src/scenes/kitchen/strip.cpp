/*
 * Builds the strip from which items are picked, and the tiles that fill it. AddStrip lays out the
 * panel with its list, pager and arrows, and FurnishItemPanel hands these to the item panel.
 * ItemUITemplate makes the tiles for the list: DressTile builds the widgets, and the template
 * passes them to an ItemUI. Tiles, gaps and paging share the constants below, so that scrolling
 * stops in line with the tiles.
 */
#include "scenes/kitchen/strip.h"

namespace scenes {
namespace {

using namespace BubbleTeaGame;
using widgets::Hue;

constexpr Vec2 kStripSize{1160, 300};
constexpr Vec2 kTileSize{190, 190};
constexpr float kGap = 24;
// The distance from one tile to the next: 190 + 24 = 214.
constexpr float kPitch = kTileSize.x + kGap;
// kFirstTileAt is given on the screen, so the strip's own height is taken off to get the row's
// height within the strip.
constexpr float kRowY = kFirstTileAt.y - kStripY;

Button& Arrow(Node& strip, std::string name, const char* sprite, float x) {
    Button& arrow = widgets::RoundButton(strip, std::move(name), {.sprite = sprite, .at = {x, kRowY}});
    arrow.SetGreysOut(false);
    return arrow;
}

}  // namespace

Strip AddStrip(Node& screen, std::string name) {
    // The strip starts at its hidden position, to be brought in from there.
    Node& panel = widgets::Group(screen, std::move(name), {{GameConfig::PanelHidePosX, kStripY}, kStripSize});
    // Needed by FurnishItemPanel, which fetches this group to set its alpha.
    panel.Add<CanvasGroup>();
    widgets::Picture(panel, "background", {.sprite = "ui/strip", .size = kStripSize});

    auto& pager = panel.Add<ScrollRectToTargetHorizontal>();
    // Has to equal the pitch of the list; with any other value the error would grow with each tile
    // scrolled.
    pager.unit = kPitch;
    pager.durationPerUnit = 0.11f;
    // The curve leaves at slope 2, twice the average needed to get from 0 to 1, so the scroll
    // starts fast and slows down.
    pager.curve = {{{.time = 0, .value = 0, .slope = 2}, {.time = 1, .value = 1}}};
    // The half gap of padding at each end makes whole tiles fit the width. Four tiles would take 4
    // * 190 + 3 * 24 + 2 * 12 = 856, which is 4 * 214.
    pager.scrollRect = widgets::List(panel, "scrollRect",
                                     {.at = {0, kRowY},
                                      .size = {kPitch * pager.itemsPerViewport, kStripSize.y},
                                      .axis = Axis::Horizontal,
                                      .spacing = kGap,
                                      .padding = kGap / 2});
    pager.content = pager.scrollRect->content();
    return {panel, pager, Arrow(panel, "btnLeft", "ui/arrow_left", -484),
            Arrow(panel, "btnRight", "ui/arrow_right", 484)};
}

void FurnishItemPanel(BaseItemPanel& panel) {
    const Strip strip = AddStrip(panel.node(), "itemPanelRect");
    panel._itemPanelRect = strip.panel;
    panel._canvasGroup = strip.panel.Get<CanvasGroup>();
    // Until it is brought in, the strip is clear as well as out of place.
    panel._canvasGroup->SetAlpha(0);
    panel._scrollTarget = strip.pager;
    panel._contentParent = strip.pager.content->SetName("contentParent");
    panel._arrowButtons = strip.panel.Add<ArrowButtons>();
    panel._arrowButtons->_btnLeft = strip.left;
    panel._arrowButtons->_btnRight = strip.right;
    // Lies over the whole strip and starts inactive, so that presses reach the tiles until it is
    // switched on.
    panel._mask = widgets::Cover(strip.panel, "mask").Add<PressArea>().node().SetActive(false);
}

ItemTile DressTile(Node& cell) {
    Button& button = widgets::Tile(cell.SetSize(kTileSize), "button", {.size = kTileSize});
    Image& icon = widgets::IconOf(button.node());
    icon.node().SetSize({148, 148});
    Node& selected = widgets::SelectionFrame(button, "selected");

    // Beside the button, so that a price keeps its colours when the tile turns grey.
    Node& badges = widgets::Group(cell, "unlockTypeParent", {.at = {0, -kTileSize.y / 2}});
    // Badges begin inactive, as does the one for ads below, so a new tile shows no lock until its
    // item calls for one.
    const auto badge = [&badges](std::string name, const widgets::BadgeOptions& options) -> Node& {
        return widgets::Badge(badges, std::move(name), options).SetActive(false);
    };
    return {
        .button = button,
        .icon = icon,
        .selected = selected,
        .badges = badges,
        .ad = widgets::AdBadge(badges, "adsIcon", {0, 0}).SetActive(false),
        .coin = badge("coinIcon", {.icon = "ui/coin"}),
        .day =
            badge("dayIcon", {.text = "kitchen.days_left", .icon = "ui/calendar", .size = {184, 56}, .hue = Hue::Sun}),
        .level = badge("levelIcon", {.icon = "ui/lock", .size = {176, 56}, .hue = Hue::Cocoa}),
    };
}

Template ItemUITemplate() {
    return {"ItemUI", [](Node& cell) {
                const ItemTile tile = DressTile(cell);
                auto& item = cell.Add<ItemUI>();
                item._button = tile.button;
                item._icon = tile.icon;
                item._selected = tile.selected;
                item._unlockTypeParent = tile.badges;
                item._adsIcon = tile.ad;
                item._coinIcon = tile.coin;
                item._dayIcon = tile.day;
                item._levelIcon = tile.level;
                // The coin, day and level badges each have a label to write in; the one for ads
                // needs none.
                item._txtCoinCost = widgets::LabelOf(tile.coin, "txtCoinCost");
                item._dayText = widgets::LabelOf(tile.day, "dayText");
                item._txtLevelCost = widgets::LabelOf(tile.level, "txtLevelCost");
            }};
}

}  // namespace scenes
