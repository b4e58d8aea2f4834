#pragma once

#include "engine/base/console.h"
#include "engine/scene/component.h"

/// The banner in the bottom strip.
class GoogleMobileAdsManager : public engine::Component {
public:
    static inline engine::Ref<GoogleMobileAdsManager> instance;

    void SetInGameState(bool isInGame) {
        _isIngame = isInGame;
        engine::console::Error("======== IS INGAME {}", isInGame ? "True" : "False");
    }
    void LoadBannerAds() {}

    void Created() override { instance = this; }

private:
    bool _isIngame = false;
};
