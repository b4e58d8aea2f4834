/*
 * Covers scene changes and in-scene changes with overlays, using coroutines that raise a cover,
 * act and lower it again.
 */
#include "core/flow/scene_loader.h"

#include "core/services/service_locator.h"

SceneLoader& SceneLoader::Current() {
    return ServiceLocator::Global().Get<SceneLoader>();
}

void SceneLoader::Created() {
    ServiceLocator::Global().Register<SceneLoader>(*this);
}

void SceneLoader::FadeIn(std::string scenePath) {
    // Once the player has chosen to go, nothing more happens in the scene that is left behind.
    scene::Halt();
    _loadingGo->SetActive(true);
    ChangeScene(std::move(scenePath));
}

Task SceneLoader::ChangeScene(std::string scenePath) {
    co_await RealSeconds(1);
    scene::Loading loading = LoadScene(scenePath);
    co_await NextFrame();
    loading.AllowActivation();
    co_await Seconds(0.4);
    // The fade overlay goes up 0.8 s before the loading overlay comes down, so the new scene is
    // never uncovered between them.
    _fadeGo->SetActive(true);
    co_await Seconds(0.8);
    _loadingGo->SetActive(false);
    FadeOut();
}

void SceneLoader::FadeOut() {
    tween::DelayedCall(this, 0.5f, [this] { _fadeGo->SetActive(false); });
}

void SceneLoader::Translate(Action action) {
    _fadeGo->SetActive(true);
    // The action is tied to the current scene, and is dropped if that scene goes during the wait.
    RunHidden(WhileAlive(scene::Root(), std::move(action)));
}

Task SceneLoader::RunHidden(Action action) {
    co_await RealSeconds(1);
    Run(action);
    co_await Seconds(0.5);
    _fadeGo->SetActive(false);
}
