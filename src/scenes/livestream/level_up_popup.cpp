/*
 * Builds the full-page celebration of a new level, and the cell for the things that the level
 * brings. The avatar, the number and the row are left empty for the popup to fill when it is
 * shown.
 */
#include "livestream/reward/popup_level_up.h"
#include "scenes/common/loops.h"
#include "scenes/livestream/reward_popups.h"

namespace scenes {

void AddLevelUpPopup(Interface& ui) {
    auto& popup = ui.AddPopup<Livestream::PopupLevelUp>("PopupLevelUp");
    Node& page = popup.node();
    widgets::Picture(page, "backdrop", {.sprite = "live/celebration", .stretch = true});
    widgets::Rays(page, "rays", {.at = {0, 170}, .diameter = 1100});
    widgets::Ribbon(page, "ribbon", {.title = "live.level_up", .at = {0, 590}, .width = 800});

    // The frame, the avatar, the plate and the number hang from one node, so moving or scaling
    // `_avatarBox` keeps them together.
    Node& box = widgets::Group(page, "avatarBox", {.at = {0, 170}});
    widgets::Picture(box, "frame", {.sprite = "live/avatar_frame", .size = {930, 720}});
    popup._avatar = widgets::Picture(box, "avatar", {.size = {404, 404}});
    widgets::Picture(box, "plate", {.sprite = "ui/button_pink", .at = {0, -250}, .size = {340, 136}});
    popup._level = widgets::Label(box, "level", {.at = {0, -242}, .size = {290, 110}, .font = 84, .outlined = true});
    popup._avatarBox = box;

    // With cells 220 wide and gaps of 28, three gifts take 3 * 220 + 2 * 28 = 716.
    popup._container = widgets::Row(page, "container", {.at = {0, -380}, .spacing = 28});
    Text& hint = widgets::Label(
        page, "textBlank",
        {.text = "live.tap_to_continue", .at = {0, -670}, .size = {900, 90}, .font = 60, .outlined = true});
    hint.node().Add<Loop>(Loop::Hop(0.9f, {0, 14}));
    popup._textBlank = hint.node();
    // The confetti does not start with the page; the popup has to play it.
    popup._confetti = widgets::Confetti(page, "confetti", {.playOnEnable = false});

    // Added last and stretched over the window, so it lies in front of the page and takes a tap
    // anywhere.
    popup._btnClose = widgets::Pressable(page, "btnClose", {});
    popup._btnClose->node().Add<FillWindow>();
}

Template ItemGiftTemplate() {
    return {"ItemGift", [](Node& cell) {
                constexpr Vec2 kSize{220, 220};
                widgets::Picture(cell.SetSize(kSize), "tile", {.sprite = "ui/tile", .size = kSize});
                cell.Add<Livestream::ItemGift>()._icon =
                    widgets::Picture(cell, "icon", {.at = {0, 10}, .size = kSize * 0.72f});
                // At -110, half the cell's height, the badge sits across its bottom edge.
                widgets::Badge(cell, "badge", {.text = "live.new", .at = {0, -110}, .hue = widgets::Hue::Pink});
            }};
}

}  // namespace scenes
