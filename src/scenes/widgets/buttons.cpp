/*
 * Builds each pressable widget as a node that carries a `Button` and a child named "face", which
 * holds the pictures and labels. `Action`, `RoundButton`, `Tile` and `Toggle` go through
 * `WithBackground`, so their background is the first thing on the face and later pieces lie over
 * it. `Field` takes another path: it has no `Button`, but ties a label, a placeholder and a caret
 * together in a `TextField`.
 */
#include "scenes/widgets/buttons.h"

#include <algorithm>

namespace widgets {
namespace {

// A lower bound for each side by itself: a 60 by 150 button gets a node of 110 by 150, while its
// background is still drawn 60 wide.
constexpr Vec2 kSmallestTarget{110};
/// How far a button's lip lifts the middle of its top.
constexpr float kLip = 8;

engine::Sprite ActionShape(const ActionOptions& options) {
    // Just these three hues switch to the big drawing, from a height of 180 on. A sky button 200
    // high still uses "button_sky".
    const bool comesBig = options.hue == Hue::Mint || options.hue == Hue::Pink || options.hue == Hue::Violet;
    return Shape(comesBig && options.size.y >= 180 ? "button_big" : "button", options.hue);
}

Button& WithBackground(Node& parent, std::string name, const Art& sprite, const Place& place) {
    Button& button = Pressable(parent, std::move(name), place);
    Picture(*button.face(), "background", {.sprite = sprite, .size = place.size});
    return button;
}

}  // namespace

Button& Pressable(Node& parent, std::string name, const Place& place) {
    Node& node = Group(parent, std::move(name), {place.at, glm::max(place.size, kSmallestTarget)});
    Button& button = node.Add<Button>();
    button.SetFace(Cover(node, "face"));
    return button;
}

Button& Action(Node& parent, std::string name, const ActionOptions& options) {
    const Vec2 size = options.size;
    Button& button = WithBackground(parent, std::move(name), ActionShape(options), {options.at, size});

    // What the label may fill. At 430 by 150 it is 355 by 110, before an icon takes its share.
    Vec2 room(size.x - size.y * 0.5f, size.y - 40);
    float shift = 0;
    const Art icon = options.icon || options.hue != Hue::Violet ? options.icon : "ui/play";
    if (icon) {
        // The icon is at most half as high as the button, and at most 1.2 times its sprite's
        // height, so a small sprite is hardly enlarged.
        const float side = std::min(size.y * 0.5f, icon.size().y * 1.2f);
        // Puts the icon 8 px inside the left end of the room, and leaves 8 px before the label.
        // With a room of 355 and a side of 75, the icon is centred at -132 and ends at -94.5; the
        // label, 264 wide and shifted by 45.5, starts at -86.5.
        const float x = (side - room.x) / 2 + 8;
        Picture(*button.face(), "icon", {.sprite = icon, .at = {x, kLip}, .size = Vec2(side)});
        room.x -= side + 16;
        shift = (side + 16) / 2;
    }
    const float font = options.font > 0 ? options.font : std::min(size.y * 0.44f, 84.f);
    Label(*button.face(), "label",
          {.text = options.label,
           .at = {shift, kLip},
           .size = room,
           .font = font,
           .outlined = options.hue != Hue::Cream});
    return button;
}

Button& RoundButton(Node& parent, std::string name, const RoundButtonOptions& options) {
    // Settled before anything is built, because the node, the background and the icon are all
    // measured by it.
    const Vec2 size = options.size == Vec2(0) ? options.sprite.size() : options.size;
    Button& button = WithBackground(parent, std::move(name), options.sprite, {options.at, size});
    Picture(*button.face(), "icon", {.sprite = options.icon, .at = {0, size.y * 0.03f}, .size = size * 0.62f});
    return button;
}

Button& Tile(Node& parent, std::string name, const TileOptions& options) {
    const Vec2 size = options.size;
    Button& button = WithBackground(parent, std::move(name), options.background, {options.at, size});
    Picture(*button.face(), "icon", {.sprite = options.icon, .at = {0, kLip}, .size = size * 0.72f});
    if (!options.caption.empty()) {
        // Centred 4 px below the bottom edge and 22 px wider than the tile on either side, so the
        // caption straddles the edge.
        Label(*button.face(), "label",
              {.text = options.caption,
               .at = {0, -size.y / 2 - 4},
               .size = {size.x + 44, 50},
               .font = size.y < 200 ? 36.f : 40.f,
               .outlined = true});
    }
    return button;
}

// The frame hangs on the tile's node and not on its face, so it stays put when the face sinks. It
// is 12 px larger on every side. Being added last, it would cover the face, hence the move to the
// front.
Node& SelectionFrame(Button& tile, std::string name) {
    Node& frame =
        Picture(tile.node(), std::move(name), {.sprite = "ui/tile_selected", .size = tile.node().size() + 24.f}).node();
    tile.face()->MoveToFront();
    return frame.SetActive(false);
}

Button& Toggle(Node& parent, std::string name, const ToggleOptions& options) {
    // The sprite gives the size too, so the node is measured by the state that the switch starts
    // in.
    const engine::Sprite face = ToggleFace(options.on);
    return WithBackground(parent, std::move(name), face, {options.at, face.size()});
}

engine::Sprite ToggleFace(bool on) {
    return engine::Sprite(on ? "ui/toggle_on" : "ui/toggle_off");
}

engine::TextField& Field(Node& parent, std::string name, const FieldOptions& options) {
    Node& node =
        Picture(parent, std::move(name), {.sprite = "ui/field", .at = options.at, .size = options.size}).node();
    // One set of options serves twice: first without text for what is typed, then with the
    // placeholder's words and colour. Both thus share the same box, 40 px in from either end, and
    // the same font.
    LabelOptions line{.at = {0, -4}, .size = options.size - Vec2(80, 40), .font = 56, .wrap = false};
    Text& label = Label(node, "label", line);
    Image& caret = Picture(label.node(), "caret", {.sprite = "ui/pill", .size = {7, 64}, .color = kPink});
    caret.node().SetPivot({-0.5f, 0.5f});

    line.text = options.placeholder;
    line.color = kBiscuit;
    return node.Add<engine::TextField>(
        engine::TextField::Options{.label = label,
                                   .placeholder = Label(node, "placeholder", line).node(),
                                   .caret = caret.node(),
                                   .limit = options.limit});
}

}  // namespace widgets
