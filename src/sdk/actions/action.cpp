/*
 * Serves the queue from the frame update and runs ready actions on workers. An action leaves the
 * queue before it is tested, so one that isn't ready must be put back.
 */
#include "sdk/actions/action.h"

#include "sdk/actions/workers.h"
#include "sdk/lifecycle/game_obj.h"
#include "sdk/util/vtime.h"
#include "sdk/vantor_main.h"

namespace sdk {

void VAction::InitVAction() {
    VGameObj::OnUpdate.Subscribe(VGameObj::Instance(), [] {
        const std::shared_ptr<VAction> action = ActionQueue->TryDequeue().value_or(nullptr);
        if (!action) return;
        if (action->CanInvoke()) {
            Workers::Run([action] { action->Invoke(); });
        } else {
            ActionQueue->Enqueue(action);
        }
    });
}

void VAction::Schedule() {
    ActionQueue->Enqueue(shared_from_this());
}

void VAction::Cancel() {
    ActionQueue->Remove(shared_from_this());
}

void StartAction::Invoke() {
    // Nothing may escape into the worker, so a failure is kept for `Exception()` and `_isDone`
    // stays unset.
    try {
        Work();
        _isDone = true;
    } catch (...) {
        _exception.Set(std::current_exception());
    }
}

void ChainAction::Cancel() {
    // It is this action that stands in the queue, not the one inside it.
    VAction::Cancel();
    _baseAction->Cancel();
}

bool WaitInit::CanInvoke() const {
    return VantorMain::InitComplete() && ChainAction::CanInvoke();
}

bool RepeatAction::CanInvoke() const {
    return _invokableTime <= VTime::CurrentTimeMillis() && EndAction::CanInvoke();
}

void RepeatAction::Invoke() {
    // Ends the cycle even if `Cancel` came when a worker already had the action.
    if (_cancel) return;
    EndAction::Invoke();
    // Counted from the run's end: a run from 1000 to 1300 with an interval of 500 is due again at
    // 1800.
    _invokableTime = VTime::CurrentTimeMillis() + _interval.count();
    Schedule();
}

void RepeatAction::Cancel() {
    _cancel = true;
    EndAction::Cancel();
}

}  // namespace sdk
