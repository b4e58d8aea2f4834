// A finished dish on show: it stands among the canvases, between the completion screen's backdrop and its buttons.
#pragma once

#include "framework/prelude.h"

namespace trophy {

struct Entrance {
    float pause = 0.2f;
    float scale = 0.8f;
};

/// Lifts the dish to the interface's layer; it pops in, and then bobs.
void Present(Ref<Node> dish, Entrance entrance = {});
/// Stops it, and puts it back into the world.
void Withdraw(Ref<Node> dish);

/// Grows from nothing, and tilts.
Tween ShowComplete(Ref<Node> dish, Entrance entrance = {});
/// Bobs for ever.
void StartCompletedAnim(Ref<Node> dish);

}  // namespace trophy
