// The screen that the game starts on. It takes as long as the remote settings say, which gives the outside services
// time to start, and lets the ads in when it is done.
#pragma once

#include "core/flow/game_config.h"
#include "framework/prelude.h"

class LoadingControl : public Component {
public:
    // Set by the scene.
    SceneNames _targetScene = SceneNames::Home;
    Ref<Text> _loadingText;
    Ref<Image> _loadingFillImage;

    Routine LoadScene(std::string sceneName);

    void Started() override { LoadScene(std::string(NameOf(_targetScene))); }
};
