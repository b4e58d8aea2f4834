// What a player can see and reach. Points are in world units.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace playtest {

/// A script's points are canvas pixels from the top left.
engine::Vec2 FromScript(engine::Vec2 pixels);
engine::Vec2 ToScript(engine::Vec2 point);

bool Shown(const engine::Node& node);

/// Where a press would reach the node or something in it: a control that is switched on, or a collider.
std::optional<engine::Vec2> TapPoint(const engine::Node& node);
/// Its tap point, or else its position.
engine::Vec2 PointOf(const engine::Node& node);
/// For a node that has no tap point.
std::string WhyNotTappable(const engine::Node& node);

struct Target {
    engine::Node* node;
    engine::Vec2 point;
};

/// Every control and collider that a press would reach, in tree order.
std::vector<Target> Targets();

/// What its own label reads, or else the first shown one inside it.
std::optional<std::string> TextOf(const engine::Node& node);
std::optional<std::string> SpriteOf(const engine::Node& node);
/// Whether something inside the node has the same picture as the model.
bool HasPictureOf(const engine::Node& node, const engine::Node& model);

}  // namespace playtest
