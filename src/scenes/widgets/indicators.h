// Things that show a value: prices, counters, progress.
#pragma once

#include "scenes/widgets/basics.h"

namespace widgets {

struct BadgeOptions {
    Words text;
    Art icon;
    Vec2 at{0};
    Vec2 size{168, 56};
    Hue hue = Hue::White;
};

/// A small tag, as on the edge of a tile. Pieces: background, label, icon.
Node& Badge(Node& parent, std::string name, const BadgeOptions& options);
/// The violet badge with a play mark that says "AD".
Node& AdBadge(Node& parent, std::string name, Vec2 at);

struct PillOptions {
    Words text;
    /// Sits over the left end, and a little beyond it.
    Art icon;
    Vec2 at{0};
    Vec2 size{300, 84};
    Hue hue = Hue::Cream;
};

/// A counter, such as the money's. Pieces: background, label, icon.
Node& Pill(Node& parent, std::string name, const PillOptions& options);

struct BarOptions {
    float fill = 1;
    Vec2 at{0};
    /// Under 40 px high, it is the thin bar without an outline, which is always mint.
    Vec2 size{600, 56};
    Hue hue = Hue::Mint;
};

/// Returns the fill, which takes the name. Its parent is the track, "<name>Track".
Image& Bar(Node& parent, std::string name, const BarOptions& options);

}  // namespace widgets
