// The popup before a run: the chat, the order, and the button that leads to the kitchen.
#include "engine/base/time.h"
#include "home/hub/popup_prepare.h"
#include "scenes/common/orders.h"
#include "scenes/common/viewer_order.h"
#include "scenes/home/home_parts.h"
#include "scenes/livestream/chat.h"

namespace scenes {
namespace {

/// Fades its node out as soon as the order is up: the card would cut the chat's bubbles in half.
class MakeWay : public Component {
public:
    explicit MakeWay(Node& order) : _order(order) {}

    void Animate() override {
        constexpr float kFadeSeconds = 0.2f;
        const bool covered = _order->Get<CanvasGroup>()->alpha() > 0;
        CanvasGroup& group = *node().Get<CanvasGroup>();
        group.SetAlpha(covered ? std::max(0.f, group.alpha() - Time::delta() / kFadeSeconds) : 1);
    }

private:
    Ref<Node> _order;
};

}  // namespace

void AddPreparePopup(Interface& ui) {
    auto& popup = ui.AddPopup<PopupPrepare>("PopupPrepare");
    widgets::Dimmer(popup.node(), "blocker", 0);
    widgets::Pill(
        popup.node(), "caption",
        {.text = "home.starting", .icon = "ui/camera", .at = {0, 660}, .size = {640, 96}, .hue = widgets::Hue::Cream});
    popup._commentHandler = Chat(popup.node(), "commentHandler", {.at = {-510, -400}});

    // The order's dimmer must leave the button and the hand clear.
    Node& front = AddCanvas(popup.node(), "front", order::kPopups + 1);
    Button& make = widgets::Action(
        front, "playButton", {.label = "home.make", .at = {0, -616}, .size = {490, 200}, .hue = widgets::Hue::Pink});
    make.SetGreysOut(false);
    ui.AddTutorialPoint(EPointType::MakeButton, front, {165, -600});
    popup._playButton = make;
    popup._playButtonImage = widgets::BackgroundOf(make.node(), "playButtonImage");
    popup._makeOnSprite = popup._playButtonImage->sprite();
    popup._makeOffSprite = Sprite("ui/button_big_grey");

    Node& chat = popup._commentHandler->node();
    chat.Add<CanvasGroup>();
    chat.Add<MakeWay>(AddMissionPopup(ui).node());
}

}  // namespace scenes
