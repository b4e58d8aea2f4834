// The SDK starts itself while the game loads, and needs nothing more from it.
#pragma once

#include "engine/engine.h"
#include "engine/scene/template.h"

namespace sdk {

/// `forceUpdatePopup` builds an object with a `VantorPopupForceUpdate`.
void AddLoadHooks(engine::LoadHooks& hooks, const engine::Template& forceUpdatePopup);

}  // namespace sdk
