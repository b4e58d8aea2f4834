// Calls made later by a routine of `self`: none is made if `self` is disabled, deactivated or destroyed first.
#pragma once

#include "framework/prelude.h"

namespace Framework {
namespace CoroutineHelper {

Routine CRDelayAction(Component& self, float delay, Action action);
Routine CRDelayRealtimeAction(Component& self, float delay, Action action);
/// With no frames to wait, the action runs during the call.
Routine CRDelayFrameAction(Component& self, int frameCount, Action action);
Routine CRDelayUntilAction(Component& self, std::function<bool()> predicate, Action action);

}  // namespace CoroutineHelper

namespace MonoBehaviorExtension {

inline constexpr auto& InvokeDelay = CoroutineHelper::CRDelayAction;
inline constexpr auto& InvokeDelayRealtime = CoroutineHelper::CRDelayRealtimeAction;
inline constexpr auto& InvokeDelayFrame = CoroutineHelper::CRDelayFrameAction;
inline constexpr auto& InvokeDelayUntil = CoroutineHelper::CRDelayUntilAction;

}  // namespace MonoBehaviorExtension
}  // namespace Framework
