// Work that may block. Scheduled actions wait in one queue; each frame looks at the first, and hands it to a worker
// if it is ready or sends it to the back if not. A start action does the work, a chain action puts a condition in
// front of another, and an end action repeats another. All are held by `std::shared_ptr`, and none ever throws.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

#include "engine/base/static.h"
#include "sdk/util/guarded.h"
#include "sdk/util/queue.h"

namespace sdk {

class IVAction {
public:
    virtual ~IVAction() = default;

    virtual std::exception_ptr Exception() const = 0;
    /// Whether it has run to a good end.
    virtual bool Done() const = 0;
    virtual void Schedule() = 0;
    virtual void Cancel() = 0;
    virtual void Invoke() = 0;
    virtual bool CanInvoke() const = 0;
};

class VAction : public IVAction, public std::enable_shared_from_this<VAction> {
public:
    static inline engine::Static<VQueue<std::shared_ptr<VAction>>> ActionQueue;

    /// Starts serving the queue.
    static void InitVAction();

    void Schedule() override;
    void Cancel() override;
};

class StartAction : public VAction {
public:
    std::exception_ptr Exception() const override { return _exception.Get(); }
    bool Done() const override { return _isDone; }
    bool CanInvoke() const override { return true; }
    void Invoke() final;

private:
    virtual void Work() = 0;

    Guarded<std::exception_ptr> _exception;
    std::atomic<bool> _isDone = false;
};

class UnitAction final : public StartAction {
public:
    explicit UnitAction(std::function<void()> action) : _action(std::move(action)) {}

private:
    void Work() override { _action(); }

    std::function<void()> _action;
};

/// Stands in the queue for another action.
class WrappingAction : public VAction {
public:
    explicit WrappingAction(std::shared_ptr<VAction> base) : _baseAction(std::move(base)) {}
    explicit WrappingAction(std::function<void()> work) : _baseAction(std::make_shared<UnitAction>(std::move(work))) {}

    std::exception_ptr Exception() const override { return _baseAction->Exception(); }
    bool Done() const override { return _baseAction->Done(); }
    void Invoke() override { _baseAction->Invoke(); }
    bool CanInvoke() const override { return _baseAction->CanInvoke(); }

protected:
    std::shared_ptr<VAction> _baseAction;
};

class ChainAction : public WrappingAction {
public:
    using WrappingAction::WrappingAction;
    void Cancel() override;
};

/// Ready once the SDK has started up.
class WaitInit final : public ChainAction {
public:
    using ChainAction::ChainAction;
    bool CanInvoke() const override;
};

using EndAction = WrappingAction;

/// Ready at once, and then again an interval after each run has ended, so that runs never overlap.
class RepeatAction final : public EndAction {
public:
    template <class Base>
    RepeatAction(Base base, std::chrono::milliseconds interval) : EndAction(std::move(base)), _interval(interval) {}

    bool CanInvoke() const override;
    void Invoke() override;
    void Cancel() override;

private:
    std::chrono::milliseconds _interval;
    std::atomic<std::int64_t> _invokableTime = 0;
    std::atomic<bool> _cancel = false;
};

}  // namespace sdk
