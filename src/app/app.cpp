/*
 * Puts the game together and drives it. The constructor sets up the log, the data folder and the
 * engine; Start installs the platform services, registers the scenes and only then starts the
 * engine; Step advances it by the given seconds. Start and Step both finish by checking the log
 * for a failed asset, so that such a failure surfaces as an exception.
 */
#include "app/app.h"

#include <nlohmann/json.hpp>

#include "core/services/service_locator.h"
#include "engine/scene/camera.h"
#include "platform/facility.h"
#include "platform/services.h"
#include "scenes/ads/looks.h"
#include "scenes/common/force_update_popup.h"
#include "scenes/scenes.h"
#include "sdk/load_hooks.h"

namespace app {

nlohmann::json ReadServices(const Options& options) {
    nlohmann::json services = platform::ReadServices(options.services);
    // Set after the file is read, so a host given in the options wins; an empty one leaves the
    // file's value.
    if (!options.analyticsHost.empty()) services["analytics_host"] = options.analyticsHost;
    if (!options.configHost.empty()) services["config_host"] = options.configHost;
    return services;
}

App::App(const Options& options, const engine::Engine::Settings& settings)
    : _log(options.verbose), _folder(options.dataDir.empty() ? DefaultDataDir() : options.dataDir), _engine(settings) {
    _log.OpenFile(engine::DataFolder::path() / "snackcast.log");
    if (options.size) engine::Camera::SetScreenSize(*options.size);
}

void App::Start(const nlohmann::json& services, const platform::desktop::Settings& desktop,
                std::string_view firstScene) {
    platform::desktop::InstallAll(services, desktop);
    platform::Install<platform::desktop::Looks>(scenes::StandInLooks());
    scenes::RegisterAll();
    engine::LoadHooks hooks;
    hooks.beforeSplash.emplace_back(ServiceLocator::ResetStatics);
    sdk::AddLoadHooks(hooks, scenes::ForceUpdatePopup());
    // The hooks are handed over here, so they must be complete by now.
    _engine.Start(firstScene.empty() ? scenes::kFirst : firstScene, hooks);
    _log.ThrowIfAssetFailed();
}

void App::Step(double seconds) {
    _engine.Step(seconds);
    _log.ThrowIfAssetFailed();
}

}  // namespace app
