// Scenes loaded and unloaded by a routine of `self`, without the game's transition. To hear that a scene has replaced
// its own, `self` must be kept across scenes.
#pragma once

#include <string>
#include <variant>

#include "framework/prelude.h"

namespace Framework::SceneUtils {

/// A scene's place in the order of registration, or its name.
using SceneId = std::variant<int, std::string>;

/// An empty name is logged, and nobody is called back.
Routine CRLoadSceneAsync(Component& self, SceneId id, bool isAdditive = false, bool setActive = false,
                         Action onLoadSceneCompleted = {});
/// Likewise. It calls back even if the scene was not loaded.
Routine CRUnloadSceneAsync(Component& self, SceneId id, Action onUnloadSceneCompleted = {});

}  // namespace Framework::SceneUtils
