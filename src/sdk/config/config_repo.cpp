/*
 * Holds the reply in force as an immutable object behind a guarded shared pointer. The first
 * access builds it from the data pool; Save swaps in a new one and stores it, and the getters copy
 * parts out of whichever is current. The JSON functions at the centre serve both the gateway's
 * reply and the stored form, so a change to them must still read what earlier runs stored.
 */
#include "sdk/config/config_repo.h"

#include "sdk/data/data_pool.h"
#include "sdk/util/guarded.h"

namespace sdk {
namespace {

constexpr auto kKey = "VANTOR_CONFIG_VER_2_";

/// A reply, and the line that every record takes from it.
struct Reply {
    explicit Reply(ConfigResponse reply) : response(std::move(reply)) {
        const Json tested = response.TestingConfigs();
        // Every entry ends in "_", so a lone speed of 2 gives "speed:2_" and the last character is
        // dropped below. With no tests the text is empty, and pop_back on that would be undefined.
        for (const auto& [name, value] : tested.items()) abTestString += name + ":" + JsonUtil::TextOf(value) + "_";
        if (!abTestString.empty()) abTestString.pop_back();
    }

    ConfigResponse response;
    std::string abTestString;
};

struct InForce : VSingleton<InForce>, Guarded<std::shared_ptr<const Reply>> {
    // A stored text that from_json rejects counts as no value, and an empty reply then takes its
    // place in the store.
    InForce() { Set(std::make_shared<Reply>(VDataPool::Instance().GetOrSet(kKey, ConfigResponse()))); }
};

// The returned pointer keeps its reply alive while a getter copies from it, even if Save replaces
// it meanwhile.
std::shared_ptr<const Reply> current() {
    return InForce::Instance().Get();
}

template <class T>
void ReadIfGiven(const Json& object, std::string_view name, T& field) {
    // A null member leaves the field's default, rather than failing the whole reply.
    if (const Json& member = JsonUtil::Member(object, name); !member.is_null()) member.get_to(field);
}

}  // namespace

Json ConfigResponse::TestingConfigs() const {
    Json tested = Json::object();
    for (const std::string& name : abTestingFields) {
        // A listed name may have no value. It is checked first because `configs` is const here,
        // and operator[] on a const Json must not get a missing key.
        if (configs.contains(name)) tested[name] = configs[name];
    }
    return tested;
}

Json ConfigResponse::NonTestConfigs() const {
    Json others = configs;
    for (const std::string& name : abTestingFields) others.erase(name);
    return others;
}

void to_json(Json& json, const ConfigResponse& response) {
    json = {{"runningAbTesting", response.runningAbTesting},
            {"abTestingFields", response.abTestingFields},
            {"campaignMeta", response.campaignMeta},
            {"configs", response.configs}};
    // The stored form also has these three, which nothing reads back.
    json["AbTestingField"] = response.abTestingFields;
    json["CampaignMeta"] = response.campaignMeta;
    json["Configs"] = response.configs;
}

void from_json(const Json& json, ConfigResponse& response) {
    if (!json.is_object()) throw VSdkException("The configuration is not an object");
    ReadIfGiven(json, "runningAbTesting", response.runningAbTesting);
    ReadIfGiven(json, "abTestingFields", response.abTestingFields);
    ReadIfGiven(json, "campaignMeta", response.campaignMeta);
    ReadIfGiven(json, "configs", response.configs);
    // NonTestConfigs relies on this, as erasing by key throws on anything but an object.
    if (!response.configs.is_object()) throw VSdkException("The remote values are not an object");
}

void VConfigRepo::Save(const ConfigResponse& config) {
    InForce::Instance().Set(std::make_shared<Reply>(config));
    // Changes the pool's memory only; the file is written when the game stops, so a crash before
    // that brings back the reply stored earlier.
    VDataPool::Instance().Save(kKey, config);
}

std::optional<std::string> VConfigRepo::RunningAbTesting() {
    return current()->response.runningAbTesting;
}

std::map<std::string, bool> VConfigRepo::CampaignMeta() {
    return current()->response.campaignMeta;
}

Json VConfigRepo::Configs() {
    return current()->response.configs;
}

Json VConfigRepo::TestingConfigs() {
    return current()->response.TestingConfigs();
}

Json VConfigRepo::NonTestConfigs() {
    return current()->response.NonTestConfigs();
}

std::string VConfigRepo::AbTestingString() {
    return current()->abTestString;
}

}  // namespace sdk
