// What `expect` checks at once and `until` waits for.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "playtest/arguments.h"
#include "playtest/phone.h"

namespace playtest {

/// Answers what is amiss, or nothing if the condition holds.
using Condition = std::function<std::optional<std::string>()>;

/// Takes all the arguments, the first of which is the kind of condition.
Condition ReadCondition(Phone& phone, Arguments& arguments);

}  // namespace playtest
