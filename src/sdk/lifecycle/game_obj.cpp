/*
 * Finds or makes the node "Vantor", puts the `VGameObj` on it and turns the engine's callbacks
 * into the SDK's events. Focus and pause both lead to `CheckStop` and `CheckContinue`, which share
 * `_gameStop`, so that only a change of state is announced. Terminal services run after the stop
 * event, pioneer services before the continue event.
 */
#include "sdk/lifecycle/game_obj.h"

#include "engine/scene/scene.h"
#include "sdk/actions/workers.h"
#include "sdk/lifecycle/generics.h"

using namespace engine;

namespace sdk {
namespace {

constexpr std::string_view kName = "Vantor";

// Goes depth first and skips inactive children with all that is below them. The starting node
// itself is not tested for being active.
Node* FindActive(Node& node) {
    if (node.name() == kName) return &node;
    for (const auto& child : node.children()) {
        if (Node* found = child->active() ? FindActive(*child) : nullptr) return found;
    }
    return nullptr;
}

Node& FindOrCreateNode() {
    if (Node* kept = FindActive(scene::KeptRoot())) return *kept;
    if (Node* inScene = FindActive(scene::Root())) return inScene->KeepAcrossScenes();
    return scene::KeptRoot().AddChild(std::string(kName));
}

}  // namespace

VGameObj& VGameObj::Instance() {
    if (!_instance) {
        Node& node = FindOrCreateNode();
        _instance = node.Get<VGameObj>();
        if (!_instance) _instance = node.Add<VGameObj>();
        _instance->SetEnabled(true);
    }
    return *_instance;
}

Routine VGameObj::Run(std::unique_ptr<Sequence> sequence) {
    while (sequence->MoveNext()) co_await NextFrame();
}

void VGameObj::Created() {
    *ApplicationRunning = true;
}

void VGameObj::Tick() {
    OnUpdate.Raise();
}

void VGameObj::AppFocused(bool focused) {
    focused ? CheckContinue() : CheckStop();
}

void VGameObj::AppPaused(bool paused) {
    paused ? CheckStop() : CheckContinue();
}

void VGameObj::AppQuit() {
    *ApplicationRunning = false;
    CheckStop();
    End();
}

void VGameObj::Destroyed() {
    // Whatever heard of the quit after this object may have sent a last record.
    End();
}

void VGameObj::CheckStop() {
    // Losing focus and then being paused makes one stop, as the second call finds the flag set.
    if (std::exchange(_gameStop, true)) return;
    Attempt([] { OnGameStop.Raise(); });
    RunTerminalServices();
}

void VGameObj::CheckContinue() {
    // Gaining focus at launch raises nothing, as the flag starts out false.
    if (!std::exchange(_gameStop, false)) return;
    if (!_pioneerServices) _pioneerServices = VGenerics::GetInstances<IPioneerService>();
    for (const auto& service : *_pioneerServices) Attempt([&] { service->OnPreContinue(); });
    Attempt([] { OnGameContinue.Raise(); });
}

void VGameObj::RunTerminalServices() {
    // The list is made once, so a class registered later is not in it.
    if (!_terminalServices) _terminalServices = VGenerics::GetInstances<ITerminalService>();
    for (const auto& service : *_terminalServices) Attempt([&] { service->OnPostStop(); });
}

// Runs from both `AppQuit` and `Destroyed`, so listeners to `OnGameEnd` and terminal services must
// bear being called again.
void VGameObj::End() {
    Workers::Finish();
    Attempt([] { OnGameEnd.Raise(); });
    RunTerminalServices();
}

}  // namespace sdk
