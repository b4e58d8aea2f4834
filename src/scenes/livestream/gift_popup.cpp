/*
 * Builds the dialog in which a treat arrives for the streamer, with a reward to receive or to turn
 * down. `AddDialog` supplies the popup, its card and its title, and the rest is laid out on the
 * card from top to bottom. The avatar and both food pictures get no sprite here, as they depend on
 * the gift, whose choices come from the `DishOnConveyorSO` asset.
 */
#include "livestream/reward/gift_popup.h"

#include "core/save/data_manager.h"
#include "scenes/livestream/reward_popups.h"

namespace scenes {
namespace {

// Text for the label alone, which is why it is a string.
constexpr auto kGiftMoney = "600";

/// The streamer, and the treat that has come for her.
void Delivery(Livestream::GiftPopup& gift, Node& panel, Vec2 at) {
    Node& row = widgets::Picture(panel, "delivery", {.sprite = "ui/inset", .at = at, .size = {740, 150}}).node();
    gift._avatarImage = widgets::Picture(row, "avatarImage", {.at = {-295, 0}, .size = {120, 120}});
    widgets::Label(row, "caption", {.text = "live.gift_from", .at = {-8, 0}, .size = {430, 110}, .font = 38});
    gift._foodIconImage = widgets::Picture(row, "foodIconImage", {.at = {285, 0}, .size = {140, 116}});
}

}  // namespace

void AddGiftPopup(Interface& ui) {
    auto [gift, panel, noClose, title] = ui.AddDialog<Livestream::GiftPopup>(
        "GiftPopup", {.title = "live.gift_title", .at = {0, -55}, .size = {860, 1330}, .close = ""});
    title.node().SetName("label");
    // `_title` is the parent of the text and not the text itself, so whatever is done to it takes
    // the title's background along.
    gift._title = title.node().parent()->SetName("title");
    gift._giftData = DataManager::Instance().GetAsset<DishOnConveyorSO>();

    gift._glowEffect =
        widgets::Picture(panel, "glowEffect", {.sprite = "ui/rays", .at = {0, 155}, .size = {620, 620}}).node();
    Delivery(gift, panel, {0, 485});
    gift._foodImage = widgets::Picture(panel, "foodImage", {.at = {0, 165}, .size = {480, 400}});

    // The coin and the number share this node, so they can be moved or scaled as one.
    Node& reward = widgets::Group(panel, "rewardRectTransform", {.at = {0, -130}});
    widgets::Picture(reward, "coin", {.sprite = "ui/coin", .at = {-110, 0}, .size = {104, 104}});
    gift._rewardText =
        widgets::Label(reward, "rewardText", {.text = widgets::Plain(kGiftMoney), .at = {62, 0}, .font = 100});
    gift._rewardRectTransform = reward;
    gift._receiveButton =
        widgets::Action(panel, "receiveButton",
                        {.label = "live.receive", .at = {0, -315}, .size = {520, 160}, .hue = widgets::Hue::Violet});

    gift._closeButton =
        widgets::Action(panel, "closeButton",
                        {.label = "live.no_thanks", .at = {0, -505}, .size = {440, 120}, .hue = widgets::Hue::Sky});
    // The text inside the button is kept apart from the button, so that each can be reached
    // without the other.
    gift._closeTextGo = widgets::LabelOf(gift._closeButton->node(), "closeTextGo").node();
}

}  // namespace scenes
