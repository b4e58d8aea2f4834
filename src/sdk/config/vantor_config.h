// The base of typed configurations, whose fields take the remote values of the same names:
//
//     if (VantorConfig::Instance<AnalyticConfig>()->vCoreAnalyticActionLogEnable) ...
//
// Safe from any thread, but for the event.
#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/base/event.h"
#include "engine/base/static.h"
#include "sdk/util/exec_state.h"
#include "sdk/util/json.h"

namespace sdk {

class VantorConfig {
public:
    static inline engine::Static<std::atomic<ExecState>> UpdateFromNet;
    /// Raised on the main thread when a new reply is in force.
    static inline engine::Event<> OnUpdateFromNet;

    virtual ~VantorConfig() = default;

    static std::optional<std::string> RunningAbTesting();
    static std::string AbTestingString();

    /// The same one until the next reply. If any value does not fit its field, all keep their defaults.
    template <std::derived_from<VantorConfig> T>
    static std::shared_ptr<const T> Instance() {
        const Maker make = []() -> std::shared_ptr<VantorConfig> { return std::make_shared<T>(); };
        return std::static_pointer_cast<const T>(Cached(typeid(T), make));
    }

    static void ClearCache();

protected:
    /// Calls `Bind` for each field.
    virtual void Read(const Json& configs) = 0;
    static void Bind(const Json& configs, std::string_view name, bool& field);
    static void Bind(const Json& configs, std::string_view name, std::string& field);

private:
    using Maker = std::shared_ptr<VantorConfig> (*)();

    static std::shared_ptr<const VantorConfig> Cached(std::type_index type, Maker make);
    static std::shared_ptr<const VantorConfig> CreateInstance(Maker make);
};

}  // namespace sdk
