// The pink strip of ingredients along the bottom of every kitchen, and its tiles.
#pragma once

#include "cooking/picker/item_panel.h"
#include "scenes/widgets/widgets.h"

namespace scenes {

inline constexpr float kStripY = -640;
/// On the screen, while the strip is in and on its first page.
inline constexpr Vec2 kFirstTileAt{-321, kStripY + 20};

struct Strip {
    /// Starts off the screen, to the right.
    Node& panel;
    /// The tiles go into its `content`.
    BubbleTeaGame::ScrollRectToTargetHorizontal& pager;
    Button& left;
    Button& right;
};

Strip AddStrip(Node& screen, std::string name);
/// A strip with all that an item panel needs.
void FurnishItemPanel(BubbleTeaGame::BaseItemPanel& panel);

struct ItemTile {
    Button& button;
    Image& icon;
    Node& selected;
    /// Holds the four below, which start inactive. `widgets::LabelOf` finds their texts.
    Node& badges;
    Node& ad;
    Node& coin;
    Node& day;
    Node& level;
};

/// Makes a template's node one cell of the strip.
ItemTile DressTile(Node& cell);
Template ItemUITemplate();

}  // namespace scenes
