/*
 * Runs the game frame by frame and decides how much of it runs: all, all but a halted scene, only
 * the device's nodes, or nothing. `Step` moves the clock and takes in the input before any of
 * that, and deals with preferences and writes after it. The setters for focus, pause and cover
 * store a flag and leave it to `ReportChanges` to tell the components when the combined state
 * turns.
 */
#include "engine/engine.h"

#include <array>
#include <stdexcept>
#include <utility>

#include "engine/audio/audio_device.h"
#include "engine/base/console.h"
#include "engine/base/random.h"
#include "engine/base/static.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/task/task.h"
#include "engine/text/font.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer.h"

namespace engine {
namespace {

Engine* current = nullptr;

void RunAll(const std::vector<Action>& hooks) {
    for (const Action& hook : hooks) console::Guarded(hook);
}

}  // namespace

Engine::Engine(const Settings& settings) {
    if (current) throw std::logic_error("An engine is already running");
    current = this;
    Random::Seed(settings.seed);
    if (settings.now) Calendar::Simulate(*settings.now);
    // While the window opens.
    font::Open();
}

Engine::~Engine() {
    // Components must still exist to hear of the quit, and the save follows the unloading so that
    // it includes what they store on their way out. The statics go last, when nothing is left to
    // use them.
    Quit();
    scene::UnloadAll();
    tasks::StopAll();
    SaveEverything();
    StaticBase::ResetAll();
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("No engine is running");
    return *current;
}

void Engine::Start(std::string_view firstScene, const LoadHooks& hooks) {
    RunAll(hooks.beforeSplash);
    RunAll(hooks.beforeFirstScene);
    scene::Load(firstScene).AllowActivation();
    scene::ActivatePending();
    RunAll(hooks.afterFirstScene);
}

void Engine::Step(double seconds) {
    Time::Advance(seconds, suspended());
    Input::BeginFrame();
    // Reads this frame's input and real time, so it has to follow both calls above.
    _screenSaver.Follow(_focused && !_paused, Input::arrived(), Time::real());
    // `_covered` is left out of the test, so that the pointer still reaches what covers the game.
    console::Guarded(_focused && !_paused ? ui::RoutePointer : ui::CancelPress);
    if (!suspended()) {
        StepGame();
    } else if (_focused && !_paused) {
        // Only a covered game gets here. One that is paused or out of focus runs no nodes at all.
        StepDevice();
    }
    Preferences::FlushChanges();
    // A notice raised while the game is away would run out unseen.
    ReportWrites(!suspended());
}

void Engine::StepGame() {
    console::Guarded(scene::ActivatePending);
    if (scene::Halted()) return StepAroundHaltedScene();
    Physics::Step();
    Lifecycle::StartNew();
    Lifecycle::RunPhase(&Component::Tick);
    tasks::Resume();
    tween::Update();
    Lifecycle::RunPhase(&Component::Animate);
    tasks::ResumeAtEndOfFrame();
    // Nodes doomed by ticks, tasks or tweens last through `Animate` and the end-of-frame tasks,
    // but are gone before anything is arranged.
    Lifecycle::DestroyDoomed();
    Lifecycle::RunPhase(&Component::Arrange);
}

void Engine::StepAroundHaltedScene() {
    // The scene's bodies stay where they are, and the tasks and tweens skip what the scene owns.
    const std::array<const Node*, 2> going{&scene::KeptRoot(), &scene::DeviceRoot()};
    // Each phase goes through both roots before the next one begins, in the same order as in
    // `StepGame`.
    for (const Node* root : going) Lifecycle::StartNew(root);
    for (const Node* root : going) Lifecycle::RunPhase(&Component::Tick, root);
    tasks::Resume();
    tween::Update();
    for (const Node* root : going) Lifecycle::RunPhase(&Component::Animate, root);
    tasks::ResumeAtEndOfFrame();
    Lifecycle::DestroyDoomed();
    for (const Node* root : going) Lifecycle::RunPhase(&Component::Arrange, root);
}

void Engine::StepDevice() {
    // Tasks, tweens and `Animate` are left out, so a node that moves here must do it in `Tick` or
    // `Arrange`, and by the real clock, as the other two stand still.
    const Node* device = &scene::DeviceRoot();
    Lifecycle::StartNew(device);
    Lifecycle::RunPhase(&Component::Tick, device);
    Lifecycle::DestroyDoomed();
    Lifecycle::RunPhase(&Component::Arrange, device);
}

void Engine::SetFocused(bool focused) {
    _focused = focused;
    ReportChanges();
}

void Engine::SetPaused(bool paused) {
    _paused = paused;
    ReportChanges();
}

void Engine::SetCovered(bool covered) {
    _covered = covered;
    ReportChanges();
}

void Engine::ReportChanges() {
    // The exchange stores the new state before anyone is told, so a handler that calls a setter
    // does not set off the same report again. Losing focus while already paused reports nothing.
    if (const bool focused = !suspended(); std::exchange(_reportedFocused, focused) != focused) {
        ui::CancelPress();
        AudioDevice::SetSuspended(!focused);
        Lifecycle::Broadcast([focused](Component& component) { component.AppFocused(focused); });
    }
    if (const bool paused = _paused || _covered; std::exchange(_reportedPaused, paused) != paused) {
        Lifecycle::Broadcast([paused](Component& component) { component.AppPaused(paused); });
        // A device may end a paused game without a word.
        if (paused) SaveEverything();
    }
}

void Engine::SaveEverything() {
    // Flushed first, so that the wait takes in the preferences as well.
    Preferences::Flush();
    AwaitWrites();
    ReportWrites(false);  // Waiting or quitting, the game is not in front.
}

void Engine::Quit() {
    if (!std::exchange(_hasQuit, true)) Lifecycle::Broadcast(&Component::AppQuit);
}

}  // namespace engine
