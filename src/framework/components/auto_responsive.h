#pragma once

#include "engine/scene/camera.h"
#include "framework/prelude.h"

/// Shrinks its node, once, by as much as the screen is narrower than 9:16.
class AutoResponsive : public Component {
public:
    static constexpr float standardResolution = 16.f / 9;

    Event<> OnSetupResponsive;

    void Created() override {
        const float factor = standardResolution * Camera::screenSize().x / Camera::screenSize().y;
        if (factor < 1) node().SetScale(node().scale() * factor);
        OnSetupResponsive.Raise();
    }
};
