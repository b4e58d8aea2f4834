// The services file: the hosts, keys and ids of the outside services, and how their stand-ins behave.
#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace platform {

/// `assets/data/services.json`, with the file `overrides` laid over it unless that is empty.
/// Throws one clear line if either is missing or malformed.
nlohmann::json ReadServices(const std::filesystem::path& overrides = {});

/// Lays `overrides` over `services`, key by key. Throws if a known key is given a value of the wrong kind.
void MergeServices(nlohmann::json& services, const nlohmann::json& overrides);

/// The settings of this run. They do not change during it, so any thread may read them.
const nlohmann::json& services();
void InstallServices(const nlohmann::json& services);

bool ServiceFlag(const std::string& key);
std::string ServiceText(const std::string& key);

/// Where analytics records and A/B requests go. Empty, as shipped, means that nothing leaves the machine.
std::string analyticsHost();
std::string configHost();

}  // namespace platform
