#pragma once

#include "core/services/mono_singleton.h"

/// Stretches the sprite on its node to the width of the window, if it is narrower. That suits a plain gradient; a
/// drawing with shapes in it should repeat its edges instead, as the game's backdrops do.
class BackgroundControl : public MonoSingleton<BackgroundControl> {
public:
    // Set by the scene.
    bool _scaleFit = true;

    void ScaleFit();
    void SetActive(bool isActive);

    void Started() override;

private:
    SpriteRenderer& renderer() const;
};
