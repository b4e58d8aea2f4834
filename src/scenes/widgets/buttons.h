// Things to press. None is smaller to the finger than 110 px. What is added to a button's `face()` sinks with it.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text_field.h"
#include "scenes/widgets/basics.h"

namespace widgets {

using engine::Button;

/// A button with an empty face, for looks of one's own or none.
Button& Pressable(Node& parent, std::string name, const Place& place);

struct ActionOptions {
    Words label;
    /// Stands before the label. A violet button has the play mark unless it is given another.
    Art icon;
    Vec2 at{0};
    Vec2 size{430, 150};
    Hue hue = Hue::Mint;
    /// Follows the height if left out.
    float font = 0;
};

/// The thick button with a lip. Pieces: background, label, icon.
Button& Action(Node& parent, std::string name, const ActionOptions& options);

struct RoundButtonOptions {
    /// A whole button such as "ui/close", "ui/settings" or "ui/back"; or a blank one such as "ui/round_sky".
    Art sprite;
    Art icon;
    Vec2 at{0};
    /// The sprite's own if left out.
    Vec2 size{0};
};

/// Any picture as a button. Pieces: background, icon.
Button& RoundButton(Node& parent, std::string name, const RoundButtonOptions& options);

struct TileOptions {
    Art icon;
    /// Across the bottom edge.
    Words caption;
    Vec2 at{0};
    Vec2 size{170, 170};
    Art background = "ui/tile";
};

/// A cream square with a picture. Pieces: background, icon, and label if it has a caption.
Button& Tile(Node& parent, std::string name, const TileOptions& options);

/// The yellow frame behind a chosen tile. It starts inactive.
Node& SelectionFrame(Button& tile, std::string name);

struct ToggleOptions {
    bool on = true;
    Vec2 at{0};
};

/// A switch. It keeps no state: whoever does sets its background to `ToggleFace(on)`.
Button& Toggle(Node& parent, std::string name, const ToggleOptions& options);
engine::Sprite ToggleFace(bool on);

struct FieldOptions {
    Words placeholder;
    Vec2 at{0};
    Vec2 size{640, 130};
    std::size_t limit = 16;
};

engine::TextField& Field(Node& parent, std::string name, const FieldOptions& options);

}  // namespace widgets
