#pragma once

#include "engine/scene/component.h"

/// The ad that greets a player who comes back to the game.
class AppOpenAdManager : public engine::Component {
public:
    static inline engine::Ref<AppOpenAdManager> instance;

    /// No ad is shown until the loading screen has cleared this.
    bool isStart = true;

    void Created() override { instance = this; }
};
