// The SDK's start-up gate. The game asks it before it builds a record, and skips the record while it is shut:
//
//     if (VantorMain::InitComplete()) VResourceLog(FlowType::Sink, "bonus", "coin", "bonus", 100, level).Send();
#pragma once

#include <atomic>

#include "engine/base/event.h"
#include "engine/base/static.h"
#include "sdk/util/exec_state.h"

struct VantorMain {
    static inline engine::Static<std::atomic<ExecState>> InitState;
    static inline engine::Event<> OnInitComplete;

    /// True once the start-up steps have run, whatever came of them.
    static bool InitComplete() { return *InitState == ExecState::Succeed; }

    /// Begins the start-up steps, unless they are under way or done.
    static void Init();
};
