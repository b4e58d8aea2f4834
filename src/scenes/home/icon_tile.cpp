/*
 * Puts a skeleton animation where a tile's icon goes, and makes the red dot for the side buttons.
 */
#include "scenes/home/icon_tile.h"

#include "engine/skeleton/skeleton.h"

namespace scenes {

IconAnim& AnimatedIcon(Node& parent, const IconOptions& options) {
    Node& node = widgets::Group(parent, "iconAnim");
    node.Add<Skeleton>("home_icons");
    auto& icon = node.Add<IconAnim>();
    icon._defaultAnim = options.idle;
    icon._animPlay = options.trick;
    icon._levelToPlay = options.level;
    return icon;
}

Button& IconTile(Node& parent, std::string name, const IconTileOptions& options) {
    Button& tile = widgets::Tile(parent, std::move(name),
                                 {.caption = options.caption, .at = options.at, .size = Vec2(options.side)});
    // The icon is sized for a 170 px tile and scales with the side: a 212 px tile enlarges it
    // about 1.25 times, from some 120 px to 150.
    AnimatedIcon(widgets::IconOf(tile.node()).node(), options.icon).node().SetScale(options.side / 170);
    return tile;
}

Node& RedDot(Node& face) {
    return widgets::Picture(face, "notiIcon", {.sprite = "ui/dot", .at = {68, 72}, .size = {52, 52}})
        .node()
        .SetActive(false);
}

}  // namespace scenes
