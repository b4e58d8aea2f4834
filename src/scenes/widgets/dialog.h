// Screens and popups: a cream card under a ribbon, over a dimmed screen.
#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "scenes/widgets/buttons.h"

namespace widgets {

/// As large as its parent, with a canvas group by which it is shown and hidden.
Node& Page(Node& parent, std::string name);

/// Darkens the whole window and stops all presses. With alpha 0 it only stops them.
Image& Dimmer(Node& parent, std::string name = "dimmer", float alpha = 0.66f);

/// Stops presses.
Node& Card(Node& parent, std::string name, const Place& place);

struct RibbonOptions {
    Words title;
    Vec2 at{0};
    float width = 720;
    /// Pink, mint, sun or violet.
    Hue hue = Hue::Pink;
};

/// Pieces: background, label.
Node& Ribbon(Node& parent, std::string name, const RibbonOptions& options);

struct DialogOptions {
    Words title;
    Vec2 at{0};
    /// Of the card. The ribbon covers its top 100 px.
    Vec2 size{840, 920};
    /// The close button's name; empty for a dialog without one.
    std::string close = "closeButton";
    Hue hue = Hue::Pink;
};

struct DialogFrame {
    /// A `Page`, for the popup's component.
    Node& root;
    /// The card, named "panel", for the contents.
    Node& panel;
    engine::Ref<Button> close;
    Text& title;
};

DialogFrame Dialog(Node& parent, std::string name, const DialogOptions& options);

}  // namespace widgets
