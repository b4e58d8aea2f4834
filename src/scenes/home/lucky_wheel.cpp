/*
 * Builds the lucky wheel popup from the prizes in its configuration. Each prize becomes a slot on
 * the disc, turned to its own angle, and the popup keeps the slots in the order of the prizes. The
 * slots are children of the disc and turn with it, while the stand, rim, lights, hub and pointer
 * are its siblings and don't.
 */
#include "home/wheel/lucky_wheel_popup.h"
#include "scenes/home/popups.h"

namespace scenes {
namespace {

using widgets::Hue;

constexpr Vec2 kAxle{0, 100};
constexpr Vec2 kSpinAt{0, -604};
constexpr Vec2 kSpinSize{560, 180};
/// From this prize up, a slot shows a heap of coins.
constexpr int kRichPrize = 1500;

/// One of the wheel's drawings, which all have their pivot on the axle.
Image& OnAxle(Node& wheel, std::string name, const Sprite& sprite, Vec2 at = Vec2(0)) {
    Image& picture = widgets::Picture(wheel, std::move(name), {.sprite = sprite, .at = at});
    // The position is that of the pivot, so with the drawing's own pivot a part placed at {0, 0}
    // has that point on the axle.
    picture.node().SetPivot(sprite.pivot());
    return picture;
}

LuckyWheelNode& BuildSlot(Node& disc, int index, const LuckyWheelRewardConfig& prize) {
    const float angle = 360.f / kWheelSlots * index;
    // The node turns by minus the angle that the slot stores: with 8 slots, index 3 is turned by
    // -135 and keeps 135.
    Node& slot = widgets::Group(disc, "LuckyWheelNode").SetRotation(-angle);
    const bool rich = prize.money() >= kRichPrize;
    // An item shows the gift whatever its money. Otherwise 1500 gets the heap and 1499 the single
    // coin.
    const char* icon = prize.Reward == ELuckyWheelReward::Item ? "ui/gift" : rich ? "ui/coin_heap" : "ui/coin";
    widgets::Picture(slot, "icon", {.sprite = icon, .at = {0, 212}, .size = rich ? Vec2(132, 108) : Vec2(88)});
    widgets::Label(
        slot, "amount",
        {.text = widgets::Plain(std::to_string(prize.money())), .at = {0, 312}, .font = 62, .outlined = true});
    auto& node = slot.Add<LuckyWheelNode>();
    node._rotationValue = angle;
    return node;
}

}  // namespace

void AddLuckyWheelPopup(Interface& ui) {
    auto& popup = ui.AddPopup<LuckyWheelPopup>("LuckyWheelPopup");
    Node& page = popup.node();
    widgets::Dimmer(page);
    widgets::Rays(page, "rays", {.at = kAxle, .diameter = 1500, .color = Rgb(0xFFDC5E, 0.4f)});

    Node& wheel = widgets::Group(page, "wheel", {.at = kAxle});
    OnAxle(wheel, "stand", Sprite("home/wheel_stand"));
    popup._wheelImage = OnAxle(wheel, "wheelImage", Sprite("home/wheel_disc"));
    for (const LuckyWheelRewardConfig& prize : LuckyWheelPopup::ConfigSO().Configs) {
        // The count of slots so far serves as the new slot's index. It is read before the slot is
        // added, so the first prize gets 0.
        popup._nodes.emplace_back(BuildSlot(popup._wheelImage->node(), std::ssize(popup._nodes), prize));
    }
    OnAxle(wheel, "rim", Sprite("home/wheel_rim"));
    popup._light = OnAxle(wheel, "light", Sprite("home/wheel_lights")).node();
    OnAxle(wheel, "hub", Sprite("home/wheel_hub"));
    OnAxle(wheel, "pointer", Sprite("home/wheel_pointer"), {0, 450});

    widgets::Ribbon(page, "ribbon", {.title = "wheel.title", .at = {0, 705}, .width = 860});
    popup._btnClose = widgets::RoundButton(page, "btnClose", {.sprite = "ui/close", .at = {446, 520}});
    // Both spin buttons take the same place, so only one of them can be shown at a time without
    // covering the other.
    popup._spinFreeButton = widgets::Action(page, "spinFreeButton",
                                            {.label = "wheel.spin_free", .at = kSpinAt, .size = kSpinSize, .font = 68});
    popup._spinButton = widgets::Action(page, "spinButton",
                                        {.label = "wheel.spin", .at = kSpinAt, .size = kSpinSize, .hue = Hue::Violet});
    popup._textBlank = widgets::Label(
        page, "textBlank", {.text = "wheel.hint", .at = {0, -752}, .size = {960, 80}, .font = 48, .outlined = true});
}

}  // namespace scenes
