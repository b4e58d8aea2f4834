// The whole game, put together, less its window: the real loop, the tools and the tests each give it its frames.
// Only one lives at a time. Destroying it quits the game, and another can then be made.
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>

#include "app/log.h"
#include "app/options.h"
#include "engine/engine.h"
#include "engine/storage/data_folder.h"
#include "platform/desktop/desktop.h"

namespace app {

/// The services file that the options name, with their hosts.
nlohmann::json ReadServices(const Options& options);

class App {
public:
    /// Opens the data folder and the log and makes the engine; nothing of the game runs yet.
    App(const Options& options, const engine::Engine::Settings& settings);

    /// Installs the platform and loads the first scene: the game's own, unless a test brings one.
    void Start(const nlohmann::json& services, const platform::desktop::Settings& desktop = {},
               std::string_view firstScene = {});
    /// Runs one frame. Like `Start`, it throws if an asset turns out to be missing or broken.
    void Step(double seconds);

    engine::Engine& engine() { return _engine; }

private:
    Log _log;
    engine::DataFolder _folder;
    engine::Engine _engine;
};

}  // namespace app
