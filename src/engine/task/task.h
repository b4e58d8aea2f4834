// Timed flows as coroutines. One starts at once, runs to its first `co_await`, and is resumed by the frame loop:
//
//     Task Oven::Bake() {
//         co_await Seconds(3);
//         co_await tween::Fade(_door, 0, 0.5f);
//     }
//
// Its owner is the entity whose member it is, or else its first argument, and it ends with that owner. A `Routine`
// also ends when its component is disabled or deactivated. Take arguments by value: references do not survive a wait.
// A lambda cannot be one, since its captures would dangle.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/scene/component.h"

namespace engine {

/// What a coroutine can wait for. It is asked once a frame, from the next frame on.
class Wait {
public:
    virtual bool Over() = 0;
    virtual bool AtEndOfFrame() const { return false; }

    bool await_ready() { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> coroutine) {
        coroutine.promise().WaitFor(*this);
    }
    void await_resume() {}

protected:
    ~Wait() = default;
};

/// Waits until a condition holds; not at all if it already does.
class Until final : public Wait {
public:
    explicit Until(std::function<bool()> condition) : _condition(std::move(condition)) {}
    bool Over() override { return _condition(); }
    bool await_ready() { return Over(); }

private:
    std::function<bool()> _condition;
};

class NextFrame final : public Wait {
public:
    bool Over() override { return true; }
};

/// Waits until this frame's ticks, tasks and tweens have run.
class EndOfFrame final : public Wait {
public:
    bool Over() override { return true; }
    bool AtEndOfFrame() const override { return true; }
};

/// Waits in game time.
class Seconds : public Wait {
public:
    explicit Seconds(double seconds);
    bool Over() override;

protected:
    Seconds(double seconds, double (*clock)());

private:
    double (*_clock)();
    double _end;
};

/// Waits whatever the time scale.
class RealSeconds final : public Seconds {
public:
    explicit RealSeconds(double seconds);
};

/// A handle to a running coroutine. Dropping it does not stop the coroutine.
class Task {
public:
    struct State;
    class Promise;
    struct promise_type;

    Task() = default;

    bool running() const;
    void Stop();
    Until operator co_await() const;

private:
    std::weak_ptr<State> _state;
};

class Task::Promise {
public:
    std::suspend_never initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void();
    void unhandled_exception();
    void WaitFor(Wait& wait);

protected:
    Promise(Handle owner, const Component* routineOf);
    /// Hands the coroutine to the frame loop, which destroys it.
    Task Schedule(std::coroutine_handle<> coroutine);

private:
    Handle _owner;
    const Component* _routineOf;
    State* _state = nullptr;
};

struct Task::promise_type : Promise {
    template <class Owner, class... Args>
    promise_type(Owner& owner, Args&...) : Promise(AnyRef(owner), nullptr) {}
    Task get_return_object() { return Schedule(std::coroutine_handle<promise_type>::from_promise(*this)); }
};

class Routine : public Task {
public:
    struct promise_type : Promise {
        template <class Owner, class... Args>
        promise_type(Owner& owner, Args&...) : Promise(owner.handle(), &owner) {}
        Routine get_return_object() { return {Schedule(std::coroutine_handle<promise_type>::from_promise(*this))}; }
    };
};

namespace tasks {

// For the frame loop.
void Resume();
void ResumeAtEndOfFrame();
void StopAll();

}  // namespace tasks
}  // namespace engine
