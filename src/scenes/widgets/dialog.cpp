/*
 * Stacks up a popup from the back to the front: a page, a dimmer, a card, and on the card a ribbon
 * and perhaps a close button. `Dialog` calls the other builders in that order, since what is added
 * later lies over what came before.
 */
#include "scenes/widgets/dialog.h"

#include <algorithm>

namespace widgets {

Node& Page(Node& parent, std::string name) {
    return Cover(parent, std::move(name)).Add<engine::CanvasGroup>().node();
}

Image& Dimmer(Node& parent, std::string name, float alpha) {
    Node& node = Group(parent, std::move(name));
    node.Add<engine::FillWindow>();
    return node.Add<Image>(
        Image::Options{.mode = Image::Mode::Plain, .color = engine::Rgb(0x2B1620, alpha), .takesPresses = true});
}

Node& Card(Node& parent, std::string name, const Place& place) {
    Image& card = Picture(parent, std::move(name), {.sprite = "ui/card", .at = place.at, .size = place.size});
    // Otherwise a press on the card's bare parts would go to what lies behind it.
    card.SetTakesPresses(true);
    return card.node();
}

Node& Ribbon(Node& parent, std::string name, const RibbonOptions& options) {
    // The pink ribbon's sprite has no hue in its name, unlike "ui/ribbon_mint".
    const Art sprite = options.hue == Hue::Pink ? Art("ui/ribbon") : Art(Shape("ribbon", options.hue));
    const Vec2 size(options.width, sprite.size().y);
    Node& ribbon = Group(parent, std::move(name), {options.at, size});
    Picture(ribbon, "background", {.sprite = sprite, .size = size});
    Label(ribbon, "label",
          {.text = options.title, .at = {0, 11}, .size = {size.x - 220, 100}, .font = 72, .outlined = true});
    return ribbon;
}

DialogFrame Dialog(Node& parent, std::string name, const DialogOptions& options) {
    Node& root = Page(parent, std::move(name));
    Dimmer(root);
    Node& panel = Card(root, "panel", {options.at, options.size});
    const Vec2 corner = options.size / 2.f;
    // A card 840 wide gets a ribbon of 716. Below 604 the ribbon stays at 480, and above 924 at
    // 800.
    const float width = std::clamp(options.size.x - 124, 480.f, 800.f);
    Node& ribbon =
        Ribbon(panel, "ribbon", {.title = options.title, .at = {0, corner.y - 12}, .width = width, .hue = options.hue});

    DialogFrame frame{.root = root, .panel = panel, .title = LabelOf(ribbon, "title")};
    if (!options.close.empty()) {
        // For a card of 840 by 920 the corner is (420, 460), which puts the button at (392, 332).
        // With an empty name, `frame.close` stays unset.
        frame.close = RoundButton(panel, options.close, {.sprite = "ui/close", .at = corner - Vec2(28, 128)});
        // It is switched off while the card pops in and out, and should not flash grey then.
        frame.close->SetGreysOut(false);
    }
    return frame;
}

}  // namespace widgets
