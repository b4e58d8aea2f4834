/*
 * Loads the services settings, checks them and holds the installed copy that the getters read.
 * ReadServices merges the shipped file and then the overrides into one object, and MergeServices
 * checks the result after each layer. InstallServices must run before the getters, which throw
 * otherwise.
 */
#include "platform/services.h"

#include <fmt/format.h>

#include <algorithm>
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

void RequireOneOf(const json& services, const char* key, std::vector<std::string> choices) {
    if (std::ranges::count(choices, services.at(key).get<std::string>()) > 0) return;
    // Taken out so that the message can end in "or": "review" must be ok, request_error or
    // launch_error.
    const std::string last = choices.back();
    choices.pop_back();
    throw std::runtime_error(fmt::format("\"{}\" must be {} or {}", key, fmt::join(choices, ", "), last));
}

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
        // JSON numbers share one type name, so 1 may give way to 0.5 but not to "0.5". Types are
        // compared before the update, so a mismatch leaves services unchanged.
        if (services.contains(key) && std::string_view(services[key].type_name()) != value.type_name()) {
            throw std::runtime_error(fmt::format("\"{}\" must be of type {}", key, services[key].type_name()));
        }
    }
    // Merges nested objects instead of replacing them. On the first merge services is still null,
    // and this makes it an object.
    services.update(overrides, true);
    RequireOneOf(services, "consent", {"required", "granted", "refused", "error"});
    RequireOneOf(services, "fetch", {"success", "failure", "throttled", "pending", "canceled"});
    RequireOneOf(services, "review", {"ok", "request_error", "launch_error"});
}

const json& services() {
    return Get<Services>().settings;
}

void InstallServices(const json& services) {
    Install<Services>().settings = services;
}

bool ServiceFlag(const std::string& key) {
    // Throws if the key is absent or its value is not a boolean.
    return services().at(key);
}

std::string ServiceText(const std::string& key) {
    return services().at(key);
}

std::string analyticsHost() {
    return services().value("analytics_host", "");
}

std::string configHost() {
    return services().value("config_host", "");
}

}  // namespace platform
