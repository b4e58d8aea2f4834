// The oldest version that may still be played, the one that players should have, and where to get it.
#pragma once

#include <string>

#include "sdk/config/vantor_config.h"

namespace sdk {

// The settings behind the update popup. Each member bears the name of its key and `Read` ties the
// two together, so a new setting needs both a member and a `Bind` line.
class ForceUpdateConfig final : public VantorConfig {
public:
    // May be empty: `ButtonUpdate` then builds a market link from the application's identifier.
    std::string v_core_popupUpdate_url_store_android;
    std::string v_core_popupUpdate_url_store_ios;
    // A text whose first part is no number compares as -1 in `CompareVersion`, and so requires no
    // update.
    std::string v_core_popupUpdate_minVersion_android;
    std::string v_core_popupUpdate_minVersion_ios;
    std::string v_core_popupUpdate_targetVersion_android;
    std::string v_core_popupUpdate_targetVersion_ios;

private:
    void Read(const Json& configs) override {
        Bind(configs, "v_core_popupUpdate_url_store_android", v_core_popupUpdate_url_store_android);
        Bind(configs, "v_core_popupUpdate_url_store_ios", v_core_popupUpdate_url_store_ios);
        Bind(configs, "v_core_popupUpdate_minVersion_android", v_core_popupUpdate_minVersion_android);
        Bind(configs, "v_core_popupUpdate_minVersion_ios", v_core_popupUpdate_minVersion_ios);
        Bind(configs, "v_core_popupUpdate_targetVersion_android", v_core_popupUpdate_targetVersion_android);
        Bind(configs, "v_core_popupUpdate_targetVersion_ios", v_core_popupUpdate_targetVersion_ios);
    }
};

}  // namespace sdk
