// What tells the player that she is on air, in the stream and at the restaurant's table.
#pragma once

#include "livestream/stream/panels.h"

namespace scenes {

/// The profile plate. It is blank until it is refreshed.
Livestream::MiniAvatarPanel& AvatarPanel(Node& screen);
void OnAirLamp(Node& parent, Vec2 at);
/// The viewers' reactions, which rise along the right edge.
Particles& Emojis(Node& screen, bool playOnEnable);

}  // namespace scenes
