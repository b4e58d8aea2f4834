// The game's services and a bare interface, without the loading screen: for testing a piece of the game by itself.
#pragma once

#include "core/save/data_manager.h"
#include "scenes/common/interface.h"
#include "support/engine_test.h"

class CoreTest : public EngineTest {
protected:
    /// Builds the services on whatever has been saved, and enters an empty scene.
    void Boot(ESaveType saveType = ESaveType::Preferences);
    /// Replaces the scene by one with an interface and whatever `build` adds.
    void Enter(const std::function<void(Node& root, scenes::Interface& ui)>& build = {});
};
