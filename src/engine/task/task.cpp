/*
 * Keeps started coroutines in one list and resumes those whose wait is over. A coroutine is listed
 * before its body runs; each co_await leaves a pointer to its wait in the task's state, which the
 * frame loop's passes then ask. Stopping or finishing only marks a task, whose frame is destroyed
 * later, by ResumeAtEndOfFrame or StopAll.
 */
#include "engine/task/task.h"

#include <utility>
#include <vector>

#include "engine/base/console.h"
#include "engine/base/static.h"
#include "engine/base/time.h"
#include "engine/scene/scene.h"

namespace engine {

struct Task::State {
    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State() { coroutine.destroy(); }

    // The owner is asked first, so that a component whose entity has gone is not touched.
    bool running() const { return !stopped && owner.alive() && (!routineOf || routineOf->routineEpoch() == epoch); }

    std::coroutine_handle<> coroutine;
    Handle owner;
    const Component* routineOf = nullptr;
    int epoch = 0;
    bool stopped = false;
    Wait* wait = nullptr;
    std::int64_t waitingSinceFrame = 0;
};

namespace {

// Sums of frame lengths fall a hair short of round numbers.
constexpr double kClockSlack = 1e-5;

Static<std::vector<std::shared_ptr<Task::State>>> scheduled;

void ResumeDue(bool atEndOfFrame) {
    // By index, since a resumed coroutine may start another and so grow the list under the loop.
    for (std::size_t i = 0; i < scheduled->size(); ++i) {
        Task::State& task = *(*scheduled)[i];
        if (!task.running() || !task.wait || task.wait->AtEndOfFrame() != atEndOfFrame) continue;
        if (scene::IsHalted(task.owner)) continue;
        if (!atEndOfFrame && task.waitingSinceFrame == Time::frame()) continue;
        try {
            if (!task.wait->Over()) continue;
            // Cleared first: the wait lives in the coroutine's frame and ends as it goes on, and
            // the next co_await sets another.
            task.wait = nullptr;
            task.coroutine.resume();
        } catch (...) {
            // The coroutine's own exceptions go to unhandled_exception; this is for a wait that
            // throws, such as an Until's condition.
            task.stopped = true;
            console::ReportFault();
        }
    }
}

}  // namespace

Seconds::Seconds(double seconds) : Seconds(seconds, Time::now) {}
Seconds::Seconds(double seconds, double (*clock)()) : _clock(clock), _end(clock() + seconds) {}
RealSeconds::RealSeconds(double seconds) : Seconds(seconds, Time::unscaled) {}

bool Seconds::Over() {
    return _clock() >= _end - kClockSlack;
}

bool Task::running() const {
    const auto state = _state.lock();
    return state && state->running();
}

void Task::Stop() {
    if (const auto state = _state.lock()) state->stopped = true;
}

Until Task::operator co_await() const {
    // The captured Task holds the state weakly, so the wait also ends once the state has been
    // destroyed.
    return Until([task = *this] { return !task.running(); });
}

Task::Promise::Promise(Handle owner, const Component* routineOf) : _owner(owner), _routineOf(routineOf) {}

Task Task::Promise::Schedule(std::coroutine_handle<> coroutine) {
    _state = scheduled->emplace_back(std::make_shared<State>()).get();
    _state->coroutine = coroutine;
    _state->owner = _owner;
    _state->routineOf = _routineOf;
    _state->epoch = _routineOf ? _routineOf->routineEpoch() : 0;
    Task task;
    task._state = scheduled->back();
    return task;
}

void Task::Promise::return_void() {
    _state->stopped = true;
}

void Task::Promise::unhandled_exception() {
    _state->stopped = true;
    console::ReportFault();
}

void Task::Promise::WaitFor(Wait& wait) {
    _state->wait = &wait;
    _state->waitingSinceFrame = Time::frame();
}

void tasks::Resume() {
    ResumeDue(false);
}

void tasks::ResumeAtEndOfFrame() {
    ResumeDue(true);
    // Only here is no coroutine on the stack, so only here can frames be destroyed.
    std::erase_if(*scheduled, [](const auto& task) { return !task->running(); });
}

// Not from within a coroutine, whose frame would be destroyed as it runs.
void tasks::StopAll() {
    scheduled->clear();
}

}  // namespace engine
