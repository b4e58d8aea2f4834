#pragma once

#include "platform/desktop/overlays.h"

namespace scenes {

/// The consent form and the ads of the desktop's stand-ins, in the game's style.
platform::desktop::Looks StandInLooks();

}  // namespace scenes
