#pragma once

#include "engine/scene/template.h"

namespace scenes {

/// The popup that the SDK shows, over whatever scene, when this version of the game is too old.
engine::Template ForceUpdatePopup();

}  // namespace scenes
