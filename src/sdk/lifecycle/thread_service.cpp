#include "sdk/lifecycle/thread_service.h"

#include "sdk/lifecycle/game_obj.h"

namespace sdk {

void MainThreadAction::Invoke() {
    if (VThreadService::MainThreadId->Get() == std::this_thread::get_id()) {
        ChainAction::Invoke();
    } else {
        VThreadService::MainThreadActions->Enqueue(shared_from_this());
    }
}

void VThreadService::Init() {
    MainThreadId->Set(std::this_thread::get_id());
    VGameObj::OnUpdate.Subscribe(VGameObj::Instance(), [] {
        if (const auto action = MainThreadActions->TryDequeue()) (*action)->Invoke();
    });
}

void VThreadService::OnPreContinue() {
    MainThreadId->Set(std::this_thread::get_id());
}

}  // namespace sdk
