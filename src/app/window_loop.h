#pragma once

#include "app/options.h"

namespace app {

/// Plays the game in a window until that is closed, the game quits, or SIGINT or SIGTERM arrives.
/// What keeps it from starting or going on is thrown, as one line for the player.
void PlayInWindow(const Options& options);

}  // namespace app
