// Takes the player from scene to scene behind two overlays, which take all presses while they are up.
#pragma once

#include "engine/scene/scene.h"
#include "framework/prelude.h"

class SceneLoader : public Component {
public:
    // Set by the scene.
    Ref<Node> _loadingGo;
    Ref<Node> _fadeGo;

    /// The one in the global registry.
    static SceneLoader& Current();

    /// Goes to one of the scenes of `GameConfig`.
    void FadeIn(std::string scenePath);
    /// Stays in the scene, and runs the action while nothing can be seen.
    void Translate(Action action);
    void FadeOut();
    /// The scene is ready, but held back until it is allowed to activate.
    static scene::Loading LoadScene(std::string_view scenePath) { return scene::Load(scenePath); }

    void Created() override;

private:
    Task ChangeScene(std::string scenePath);
    Task RunHidden(Action action);
};
