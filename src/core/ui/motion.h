// The small motions that the whole interface shares. Each begins by killing its node's tweens.
#pragma once

#include "core/flow/game_config.h"
#include "framework/prelude.h"

namespace motion {

/// Grows from nothing to its full size.
Tween PopUp(Ref<Node> node, Ease ease = Ease::OutBack, float duration = GameConfig::DefaultDuration);

/// A call to action: swells by a tenth and back, for ever.
void StartPulse(Ref<Node> node, float duration = GameConfig::DefaultDuration, Ease ease = Ease::InOutSine);
/// Leaves it at its full size.
void StopPulse(Ref<Node> node);

/// The jiggle of something that has just been picked.
void Jiggle(Ref<Node> node);

/// The rays behind a prize: they grow, then turn clockwise for ever.
void StartGlow(Ref<Node> glow);
/// Leaves them upright and at no size.
void StopGlow(Ref<Node> glow);

}  // namespace motion
