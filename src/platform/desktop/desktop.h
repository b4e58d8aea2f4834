// The Linux desktop's stand-ins for all that a phone supplies.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace platform::desktop {

struct Settings {
    /// A player is at the controls, so links really open. In tests and playtests they are only recorded.
    bool interactive = false;
    bool networkOn = true;
    std::string graphicsName = "None";
};

/// Installs every facility, with these contents of the services file. The engine must be running.
void InstallAll(const nlohmann::json& services, const Settings& settings = {});

/// What the switch in a phone's settings does.
void SwitchNetwork(bool on);

}  // namespace platform::desktop
