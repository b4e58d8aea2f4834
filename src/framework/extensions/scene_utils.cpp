/*
 * Turns scene ids into names and drives the scene calls from routines. Both routines check the id
 * with Accept, resolve it with NameOf, wait where the work needs it and run the callback last.
 */
#include "framework/extensions/scene_utils.h"

#include "engine/base/console.h"
#include "engine/scene/additive.h"
#include "engine/scene/scene.h"

namespace Framework::SceneUtils {
namespace {

bool Accept(const SceneId& id) {
    // An id that holds a number never equals this one, which holds a string.
    const bool unnamed = id == SceneId("");
    if (unnamed) console::Error("Invalid sceneName: ");
    return !unnamed;
}

std::string NameOf(const SceneId& id) {
    const int* index = std::get_if<int>(&id);
    return index ? scene::NameAt(*index) : std::get<std::string>(id);
}

}  // namespace

Routine CRLoadSceneAsync(Component& /*self*/, SceneId id, bool isAdditive, bool setActive,
                         Action onLoadSceneCompleted) {
    if (!Accept(id)) co_return;
    if (isAdditive) {
        co_await NextFrame();
        Node& added = scene::LoadAdditive(NameOf(id));
        if (setActive) scene::SetActive(added);
    } else {
        scene::Loading loading = scene::Load(NameOf(id));
        loading.AllowActivation();
        while (loading.progress() < 1) co_await NextFrame();
    }
    Run(onLoadSceneCompleted);
}

Routine CRUnloadSceneAsync(Component& /*self*/, SceneId id, Action onUnloadSceneCompleted) {
    if (!Accept(id)) co_return;
    // Only a scene that was really unloaded costs the wait; otherwise the callback runs at once.
    if (scene::Unload(NameOf(id))) {
        // Things are destroyed after a frame's last wait, so only the frame after that sees them gone.
        co_await EndOfFrame();
        co_await NextFrame();
    }
    Run(onUnloadSceneCompleted);
}

}  // namespace Framework::SceneUtils
