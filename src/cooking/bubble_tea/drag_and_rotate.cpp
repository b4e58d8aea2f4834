/*
 * Turns a finger's sideways travel into a tilt of the cup's parent node and reports full swings
 * through an event. Tick handles press and release first; while a drag lasts, HandleRotating sets
 * the tilt and passes a limit hit to CountSwing. The start point and the two Side records carry
 * the state between frames.
 */
#include "cooking/bubble_tea/drag_and_rotate.h"

#include <algorithm>

#include "cooking/bubble_tea/bubble_tea_game_config.h"
#include "engine/base/console.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/tween/shortcuts.h"

namespace BubbleTeaGame {

void DragAndRotate::Tick() {
    if (!_canRotate) return;
    if (Input::pressed()) HandleStartRotate();
    // The finger may also have been lifted while the game was suspended.
    if (Input::released() || (_isRotating && !Input::held())) HandleEndRotate();
    if (_isRotating) HandleRotating();
}

void DragAndRotate::HandleStartRotate() {
    if (!Physics::Raycast(Input::worldPoint(), Vec2(0), kCupLayer)) return;
    _isRotating = true;
    _initialMousePosition = Input::screenPoint();
    // A tilt still easing back would otherwise go on turning the node after this reset.
    tween::Kill(node().parent());
    node().parent()->SetWorldRotation(0);
}

void DragAndRotate::HandleRotating() {
    constexpr float kLimit = BubbleTeaGameConfig::RotationAngleLimit;
    // One unit of travel on screen gives one degree. With a limit of 30, a drag of 45 becomes 30
    // and a tilt of -30. The clamp returns the bound itself, so the exact float comparisons below
    // hold.
    const float dx = std::clamp(Input::screenPoint().x - _initialMousePosition.x, -kLimit, kLimit);
    TiltTo(-dx, 0.1f);

    if (dx == kLimit) {
        CountSwing(_right, _left, BubbleTeaGameConfig::MaxRightRotationCount, "Right");
    } else if (dx == -kLimit) {
        CountSwing(_left, _right, BubbleTeaGameConfig::MaxLeftRotationCount, "Left");
    } else {
        _left.reached = _right.reached = false;
    }
}

void DragAndRotate::HandleEndRotate() {
    _isRotating = false;
    TiltTo(0, 0.3f);
}

void DragAndRotate::TiltTo(float degrees, float duration) {
    tween::Kill(node().parent());
    tween::Rotate(node().parent(), degrees, duration);
}

void DragAndRotate::CountSwing(Side& side, Side& opposite, int most, std::string_view name) {
    if (side.reached || side.count >= most) return;
    // A fast finger can cross from limit to limit between two frames and miss the branch that
    // clears both flags.
    opposite.reached = false;
    side.reached = true;
    ++side.count;
    OnRotationCountChanged.Raise(_left.count + _right.count);
    console::Log("{}", name);
}

}  // namespace BubbleTeaGame
