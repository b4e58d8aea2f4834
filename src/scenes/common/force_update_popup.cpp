/*
 * Builds the update card as a template: `Build` makes a canvas and a dialog, puts the present and
 * the texts on it, and hands the popup two alternative groups of buttons. One group has only the
 * update button, the other has a cancel button beside it. Both update buttons lead to
 * `ButtonUpdate` and the cancel button to `ButtonCancel`.
 */
#include "scenes/common/force_update_popup.h"

#include "core/ui/feedback.h"
#include "scenes/widgets/widgets.h"
#include "sdk/force_update/popup_force_update.h"

using namespace widgets;
using sdk::VantorPopupForceUpdate;

namespace scenes {
namespace {

/// Over all of the game, under what the device shows.
constexpr int kOrder = 4900;
// Both groups are centred here, so they would overlap if they were active together.
constexpr float kButtonsY = -300;

void BuildPresent(Node& panel) {
    Rays(panel, "rays", {.at = {0, 150}, .diameter = 480});
    Picture(panel, "gift", {.sprite = "ui/gift", .at = {0, 150}, .size = {290, 290}});
    Picture(panel, "badge", {.sprite = "ui/round_mint", .at = {135, 45}, .size = {124, 124}});
    Picture(panel, "arrow", {.sprite = "ui/arrow_up", .at = {135, 51}, .size = {66, 66}});
    Sparkles(panel, "sparkles", {.at = {0, 160}, .size = {560, 340}});
}

// The texts are plain: the popup replaces them from a language table of its own.
void Build(Node& node) {
    auto& popup = node.Add<VantorPopupForceUpdate>();
    Node& canvas = engine::AddCanvas(node, "Canvas", kOrder);
    Node& panel = Dialog(canvas, "dialog", {.title = Plain("Snackcast"), .size = {860, 880}, .close = ""}).panel;
    BuildPresent(panel);
    popup.textTitle = Label(
        panel, "textTitle",
        {.text = Plain("A new version is ready!"), .at = {0, -130}, .size = {760, 130}, .font = 56, .wrap = false});

    Node& alone = Group(panel, "groupOk", {.at = {0, kButtonsY}});
    Button& onlyUpdate = widgets::Action(alone, "updateButton", {.label = Plain("Update"), .size = {480, 150}});
    popup.groupOk = alone;
    popup.textUpdate1 = LabelOf(onlyUpdate.node(), "textUpdate1");

    Node& pair = Group(panel, "groupOkCancel", {.at = {0, kButtonsY}});
    // The pair is 760 wide around the middle: this button reaches from -380 to -50 and the update
    // button from -20 to 380, which leaves a gap of 30.
    Button& cancel = widgets::Action(pair, "cancelButton",
                                     {.label = Plain("Later"), .at = {-215, 0}, .size = {330, 150}, .hue = Hue::Cream});
    Button& update =
        widgets::Action(pair, "updateButton", {.label = Plain("Update"), .at = {180, 0}, .size = {400, 150}});
    popup.groupOkCancel = pair;
    popup.textCancel = LabelOf(cancel.node(), "textCancel");
    popup.textUpdate = LabelOf(update.node(), "textUpdate");

    // The SDK knows nothing of the game's sounds, so they are added here.
    for (Button* button : {&onlyUpdate, &update}) {
        // Either group may be the one on show, so both update buttons need the same two handlers.
        button->onClick.Subscribe(&popup, feedback::Tap);
        button->onClick.Subscribe(&popup, &VantorPopupForceUpdate::ButtonUpdate);
    }
    cancel.onClick.Subscribe(&popup, feedback::Click);
    cancel.onClick.Subscribe(&popup, &VantorPopupForceUpdate::ButtonCancel);
}

}  // namespace

engine::Template ForceUpdatePopup() {
    return {"VantorPopupForceUpdate", Build};
}

}  // namespace scenes
