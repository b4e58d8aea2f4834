// Times how long the player stays in a game. One lives among the services, for the whole run.
#pragma once

#include <string>

#include "engine/scene/component.h"

class VantorSDK : public engine::Component {
public:
    /// The one that started last.
    static inline engine::Ref<VantorSDK> instance;

    float startTime = 0;
    float endTime = 0;

    void Started() override;

    void StartPlaySession();
    /// Reports the time since `StartPlaySession` or the last report, whether or not the SDK has started up.
    void LogSessionPlay(const std::string& mode);
};
