#include "platform/services.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "engine/base/assets.h"
#include "engine/storage/files.h"
#include "platform/facility.h"

namespace platform {
namespace {

using nlohmann::json;

struct Services {
    json settings;
};

constexpr std::array<std::string_view, 4> kConsents{"required", "granted", "refused", "error"};

}  // namespace

json ReadServices(const std::filesystem::path& overrides) {
    json services;
    engine::assets::ReadJson("data/services.json", [&](const json& shipped) { MergeServices(services, shipped); });
    if (overrides.empty()) return services;
    try {
        const std::optional<std::string> text = engine::ReadFile(overrides);
        if (!text) throw std::runtime_error("cannot be read");
        MergeServices(services, json::parse(*text));
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("Services file {}: {}", overrides.string(), error.what()));
    }
    return services;
}

void MergeServices(json& services, const json& overrides) {
    if (!overrides.is_object()) throw std::runtime_error("it must be a JSON object");
    for (const auto& [key, value] : overrides.items()) {
        if (services.contains(key) && std::string_view(services[key].type_name()) != value.type_name()) {
            throw std::runtime_error(fmt::format("\"{}\" must be of type {}", key, services[key].type_name()));
        }
    }
    services.update(overrides, true);
    if (std::ranges::count(kConsents, services.at("consent").get<std::string>()) == 0) {
        throw std::runtime_error("\"consent\" must be required, granted, refused or error");
    }
}

const json& services() {
    return Get<Services>().settings;
}

void InstallServices(const json& services) {
    Install<Services>().settings = services;
}

std::string analyticsHost() {
    return services().value("analytics_host", "");
}

std::string configHost() {
    return services().value("config_host", "");
}

}  // namespace platform
