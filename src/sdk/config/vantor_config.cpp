/*
 * Builds typed configurations from the remote values and caches one for each type. Instance asks
 * Cached, which on a miss has CreateInstance make the object and call its Read, and Read calls
 * Bind for the fields. A misfit travels back as an exception from Bind to CreateInstance.
 */
#include "sdk/config/vantor_config.h"

#include "engine/base/console.h"
#include "sdk/config/config_repo.h"
#include "sdk/util/concurrent_dict.h"

namespace sdk {
namespace {

engine::Static<VConcurrentDict<std::type_index, std::shared_ptr<const VantorConfig>>> cache;

[[noreturn]] void ThrowMisfit(std::string_view name, std::string_view kind) {
    throw VSdkException(fmt::format("The remote value {} is not {}", name, kind));
}

}  // namespace

std::optional<std::string> VantorConfig::RunningAbTesting() {
    return VConfigRepo::RunningAbTesting();
}

std::string VantorConfig::AbTestingString() {
    return VConfigRepo::AbTestingString();
}

void VantorConfig::ClearCache() {
    // Callers that still hold a configuration keep it, with its old values; the next Instance call
    // builds a new one.
    cache->Clear();
}

void VantorConfig::Bind(const Json& configs, std::string_view name, bool& field) {
    if (!configs.contains(name)) return;
    const Json& value = JsonUtil::Member(configs, name);
    // Any number but zero is true, so 1 and 0.5 both switch the field on.
    const std::optional<bool> flag = value.is_number() ? value != 0 : JsonUtil::FlagOf(value);
    if (!flag) ThrowMisfit(name, "a boolean");
    field = *flag;
}

void VantorConfig::Bind(const Json& configs, std::string_view name, std::string& field) {
    if (!configs.contains(name)) return;
    const Json& value = JsonUtil::Member(configs, name);
    // Objects and arrays are refused, but a number is taken as its text.
    if (value.is_structured()) ThrowMisfit(name, "a text");
    field = JsonUtil::TextOf(value);
}

std::shared_ptr<const VantorConfig> VantorConfig::Cached(std::type_index type, Maker make) {
    return *cache->ComputeIfAbsent(type, [make] { return CreateInstance(make); }).second;
}

std::shared_ptr<const VantorConfig> VantorConfig::CreateInstance(Maker make) {
    try {
        const std::shared_ptr<VantorConfig> config = make();
        config->Read(VConfigRepo::Configs());
        return config;
    } catch (const VSdkException& misfit) {
        engine::console::Error("{}", misfit.what());
        // Made afresh, because Read may have filled some fields before the throw. The defaults are
        // cached like any other result, so the error is not logged at every access.
        return make();
    }
}

}  // namespace sdk
