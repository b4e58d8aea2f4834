// The SDK's JSON value, by name only. To look inside one, include json_util.h.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace sdk {

using Json = nlohmann::ordered_json;

}  // namespace sdk
