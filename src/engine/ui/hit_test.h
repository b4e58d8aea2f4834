// Questions about what the player can see and press. Points are in world units.
#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace engine::ui {

/// The frontmost node that stops presses at a point, if any. While the game is covered, only the device's count.
Ref<Node> HitTest(Vec2 worldPoint);
/// Whether the interface is between the finger and the world.
bool IsPointerOverUi();

/// The node whose `PointerHandler`s would hear a press at this point, if any.
Ref<Node> PressReceiver(Vec2 worldPoint);
/// A point of the node's rectangle at which a press would land on it or on something below it; the centre if it can.
std::optional<Vec2> FindPressPoint(const Node& node);

/// Active, not faded out by a group, not scaled to nothing, and neither wholly clipped nor outside the window.
bool IsShown(const Node& node);
/// Active, and in no group that lets presses through. Something else may still be in front of it.
bool CanBePressed(const Node& node);
/// Neither a control on this node nor a group around it is switched off.
bool IsInteractable(const Node& node);

/// The upright box around a node's rectangle.
Rect WorldBounds(const Node& node);

}  // namespace engine::ui
