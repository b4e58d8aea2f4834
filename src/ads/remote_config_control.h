#pragma once

#include "engine/scene/component.h"

/// The values that can be changed from afar. These hold until others have been loaded.
class RemoteConfigControl : public engine::Component {
public:
    static inline engine::Ref<RemoteConfigControl> instance;

    int time_load_startapp = 10;
    int ads_interval = 25;
    bool ad_on_off = false;

    void Created() override { instance = this; }
};
