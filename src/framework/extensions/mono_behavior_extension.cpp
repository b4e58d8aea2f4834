/*
 * Coroutines that wait for a time, a number of frames or a condition, then run an action. Actions
 * are taken by value, so they live in the coroutine while it waits.
 */
#include "framework/extensions/mono_behavior_extension.h"

namespace Framework::CoroutineHelper {

Routine CRDelayAction(Component& /*self*/, float delay, Action action) {
    co_await Seconds(delay);
    Run(action);
}

Routine CRDelayRealtimeAction(Component& /*self*/, float delay, Action action) {
    co_await RealSeconds(delay);
    Run(action);
}

Routine CRDelayFrameAction(Component& /*self*/, int frameCount, Action action) {
    // A negative count waits for nothing, just like 0.
    for (int i = 0; i < frameCount; ++i) co_await NextFrame();
    Run(action);
}

Routine CRDelayUntilAction(Component& /*self*/, std::function<bool()> predicate, Action action) {
    co_await Until(std::move(predicate));
    Run(action);
}

}  // namespace Framework::CoroutineHelper
