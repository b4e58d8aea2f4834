/*
 * A delayed despawn calls the same method again without a delay, so returning, destroying and the
 * reset hook share one path.
 */
#include "core/pool/pool_element.h"

#include "core/pool/pool_manager.h"
#include "framework/frame_work_utility.h"

void PoolElement::DespawnSelf(float delay) {
    if (delay > 0) {
        tween::DelayedCall(this, delay, [this] { DespawnSelf(); });
        return;
    }
    try {
        if (pool) {
            PoolManager::Instance().DespawnObject(node());
        } else {
            node().Destroy();
        }
    } catch (const std::exception& exception) {
        FrameWorkUtility::Log(exception);
    }
    // A logged exception does not skip this hook, but merely scheduling a delay does.
    OnDespawned();
}
