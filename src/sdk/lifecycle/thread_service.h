// How a worker hands something back to the main thread.
#pragma once

#include <memory>
#include <optional>
#include <thread>

#include "sdk/actions/action.h"
#include "sdk/lifecycle/roles.h"
#include "sdk/util/guarded.h"

namespace sdk {

class MainThreadAction final : public ChainAction {
public:
    using ChainAction::ChainAction;

    /// Runs at once on the main thread; from any other, it waits its turn, and a frame takes one.
    void Invoke() override;
};

class VThreadService final : public IPioneerService {
public:
    static inline engine::Static<Guarded<std::optional<std::thread::id>>> MainThreadId;
    static inline engine::Static<VQueue<std::shared_ptr<VAction>>> MainThreadActions;

    static void Init();
    void OnPreContinue() override;
};

}  // namespace sdk
