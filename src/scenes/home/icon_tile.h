// The home screen's tiles, whose icons move.
#pragma once

#include "home/hub/base_button.h"
#include "home/hub/icon_anim.h"
#include "scenes/widgets/widgets.h"

namespace scenes {

struct IconOptions {
    EIconAnim idle;
    EIconAnim trick;
    /// Below this level it only idles.
    int level = 0;
};

/// About 120 px across.
IconAnim& AnimatedIcon(Node& parent, const IconOptions& options);

struct IconTileOptions {
    widgets::Words caption;
    IconOptions icon;
    Vec2 at{0};
    float side = 170;
};

/// The icon is its piece "iconAnim".
Button& IconTile(Node& parent, std::string name, const IconTileOptions& options);

/// The red dot on a side button's corner. It starts hidden.
Node& RedDot(Node& face);

/// A tile that slides out towards the nearer edge.
template <class T = BaseButton>
T& SideButton(Node& parent, std::string name, const IconTileOptions& options) {
    Button& tile = IconTile(parent, std::move(name), options);
    tile.SetGreysOut(false);
    T& button = tile.node().template Add<T>();
    button.Rect = tile.node();
    button.Btn = tile;
    button.Direction = options.at.x < 0 ? Home::Direction::Left : Home::Direction::Right;
    return button;
}

}  // namespace scenes
