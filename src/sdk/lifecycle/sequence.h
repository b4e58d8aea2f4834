// Work that is spread over frames and that, unlike an engine task, can fail without a fault and carry on.
//
//     Steps Warm() {
//         co_yield nullptr;             // a frame
//         co_yield engine::Seconds(2);  // any wait of the engine's
//         co_yield Load();              // other steps, to their end
//     }
#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/task/task.h"
#include "sdk/util/exception.h"

namespace sdk {

struct SequenceException : VSdkException {
    using VSdkException::VSdkException;
};

struct SequenceCancelException : SequenceException {
    SequenceCancelException() : SequenceException("Sequence stopped on request") {}
};

class Enumerator {
public:
    virtual ~Enumerator() = default;

    /// Takes one step; false once there are no more.
    virtual bool MoveNext() = 0;
    /// What the last step asked to have run before the next, if anything.
    virtual std::unique_ptr<Enumerator> TakeCurrent() { return nullptr; }
    /// Why it ended early, if it did and has not thrown that already.
    virtual std::exception_ptr Exception() const { return nullptr; }
};

template <std::derived_from<engine::Wait> Instruction>
class YieldInstructionSequence final : public Enumerator {
public:
    explicit YieldInstructionSequence(Instruction instruction) : _instruction(std::move(instruction)) {}
    bool MoveNext() override { return !_instruction.Over(); }

private:
    Instruction _instruction;
};

/// An enumerator written as a coroutine.
class Steps final : public Enumerator {
public:
    struct promise_type {
        std::unique_ptr<Enumerator> current;
        std::exception_ptr failure;

        Steps get_return_object() { return Steps(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::suspend_always yield_value(std::nullptr_t) { return {}; }
        template <class Inner>
        std::suspend_always yield_value(Inner&& inner) {
            using Type = std::remove_cvref_t<Inner>;
            if constexpr (std::derived_from<Type, Enumerator>) {
                current = std::make_unique<Type>(std::forward<Inner>(inner));
            } else {
                current = std::make_unique<YieldInstructionSequence<Type>>(std::forward<Inner>(inner));
            }
            return {};
        }
    };

    Steps(Steps&& other) noexcept : _coroutine(std::exchange(other._coroutine, nullptr)) {}
    ~Steps() override;

    bool MoveNext() override;
    std::unique_ptr<Enumerator> TakeCurrent() override { return std::move(_coroutine.promise().current); }

private:
    explicit Steps(std::coroutine_handle<promise_type> coroutine) : _coroutine(coroutine) {}

    std::coroutine_handle<promise_type> _coroutine;
};

/// Runs steps and all that they yield, innermost first. The first failure ends it.
class Sequence : public Enumerator {
public:
    explicit Sequence(Steps body);

    bool MoveNext() override;
    std::exception_ptr Exception() const override { return _exception; }
    bool done() const { return _exception || _enumerators.empty(); }
    void Cancel();

protected:
    virtual void OnException(std::exception_ptr exception);

private:
    std::vector<std::unique_ptr<Enumerator>> _enumerators;
    std::exception_ptr _exception;
};

/// A sequence that tells a handler of each failure, drops the steps that failed and goes on with those around them.
class SequenceWrap final : public Sequence {
public:
    using DropOut = std::function<void(std::exception_ptr)>;

    SequenceWrap(Steps body, DropOut dropOut) : Sequence(std::move(body)), _dropOut(std::move(dropOut)) {}

private:
    void OnException(std::exception_ptr exception) override;

    DropOut _dropOut;
};

}  // namespace sdk
