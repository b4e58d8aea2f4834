/*
 * Runs the start-up steps in turn as a coroutine and records its progress in `InitState`, which
 * `Init` checks before starting.
 */
#include "sdk/vantor_main.h"

#include "sdk/lifecycle/generics.h"

using namespace sdk;

namespace {

Steps StartUp() {
    *VantorMain::InitState = ExecState::Processing;
    const auto steps = VGenerics::GetInstances<IVInit>();
    for (const auto& step : steps) {
        co_yield step->Init();
    }
    *VantorMain::InitState = ExecState::Succeed;
    // Raised after the state is set, so listeners already find `InitComplete` true.
    VantorMain::OnInitComplete.Raise();
}

}  // namespace

void VantorMain::Init() {
    if (!ExecStates::CanStart(*InitState)) return;
    VGameObj::Instance().Run(
        std::make_unique<SequenceWrap>(StartUp(), [](std::exception_ptr) { *InitState = ExecState::Failed; }));
}
