// The configuration gateway's last good reply, which stays in force until the next, across restarts too.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/util/json_util.h"

namespace sdk {

struct ConfigResponse {
    std::optional<std::string> runningAbTesting;
    /// The names of those `configs` that a running test decides.
    std::vector<std::string> abTestingFields;
    std::map<std::string, bool> campaignMeta;
    Json configs = Json::object();

    /// In the order of `abTestingFields`.
    Json TestingConfigs() const;
    Json NonTestConfigs() const;
};

void to_json(Json& json, const ConfigResponse& response);
/// Throws unless it is an object whose members, where it has them, are of the right kinds.
void from_json(const Json& json, ConfigResponse& response);

/// Safe from any thread, and never waits for a request.
struct VConfigRepo {
    static void Save(const ConfigResponse& config);

    static std::optional<std::string> RunningAbTesting();
    static std::map<std::string, bool> CampaignMeta();
    static Json Configs();
    static Json TestingConfigs();
    static Json NonTestConfigs();
    /// The tests' values in one line: "buttonColor:red_speed:2".
    static std::string AbTestingString();
};

}  // namespace sdk
