#pragma once

#include "framework/extensions/mono_behavior_extension.h"

namespace Framework {

/// Raises its event a while after each time it is enabled, unless it is switched off first.
class AutoInvokeWithDelay : public Component {
public:
    // Set by the scene.
    Event<> OnInvoke;
    float _delay = 0;
    bool _useRealtime = false;

    /// For subscribing to `OnInvoke`.
    void DestroySelf() { node().Destroy(); }

    void Enabled() override {
        using namespace MonoBehaviorExtension;
        (_useRealtime ? InvokeDelayRealtime : InvokeDelay)(*this, _delay, [this] { OnInvoke.Raise(); });
    }
};

}  // namespace Framework
