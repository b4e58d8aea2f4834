/*
 * Runs nested coroutines as a stack, taking one step of the innermost for each
 * `Sequence::MoveNext`. A yielded enumerator goes on top and runs to its end before the one below
 * resumes. Failures go to `OnException`, which ends a plain sequence.
 */
#include "sdk/lifecycle/sequence.h"

namespace sdk {

Steps::~Steps() {
    // Steps that were moved from hold no coroutine.
    if (_coroutine) _coroutine.destroy();
}

bool Steps::MoveNext() {
    if (_coroutine.done()) return false;
    _coroutine.resume();
    if (_coroutine.promise().failure) std::rethrow_exception(_coroutine.promise().failure);
    return !_coroutine.done();
}

Sequence::Sequence(Steps body) {
    _enumerators.push_back(std::make_unique<Steps>(std::move(body)));
}

bool Sequence::MoveNext() {
    if (done()) return false;
    try {
        Enumerator& innermost = *_enumerators.back();
        if (innermost.MoveNext()) {
            if (auto inner = innermost.TakeCurrent()) _enumerators.push_back(std::move(inner));
        } else {
            const std::exception_ptr failure = innermost.Exception();
            _enumerators.pop_back();
            if (failure) OnException(failure);
        }
    } catch (...) {
        OnException(std::current_exception());
    }
    // Also true when the last steps have just ended, so the end shows only on the next call.
    return true;
}

void Sequence::Cancel() {
    if (!done()) OnException(std::make_exception_ptr(SequenceCancelException()));
}

void Sequence::OnException(std::exception_ptr) {
    _exception = std::make_exception_ptr(SequenceCancelException());
}

void SequenceWrap::OnException(std::exception_ptr exception) {
    // With a handler `_exception` stays empty, so `done()` does not turn true and the steps below
    // go on.
    _dropOut ? _dropOut(exception) : Sequence::OnException(exception);
}

}  // namespace sdk
