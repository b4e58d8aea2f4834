#pragma once

#include "engine/base/event.h"
#include "engine/task/task.h"

namespace engine {

/// Runs an action later, unless its owner has gone: `After(this, RealSeconds(1), [this] { ... })`.
/// It is a task, so killing every tween leaves it alone.
inline Task After([[maybe_unused]] AnyRef owner, Seconds wait, Action action) {
    co_await wait;
    action();
}

}  // namespace engine
