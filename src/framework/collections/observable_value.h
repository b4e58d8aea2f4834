// A value that says when it changes. A handler may subscribe, unsubscribe or change the value again. Other
// threads may only subscribe and unsubscribe.
#pragma once

#include <utility>

#include "framework/collections/concurrent_event.h"

namespace Framework {

/// Whether storing `next` over `held` is worth announcing. Over an empty pointer or optional it always is.
template <class T>
bool IsChange(const T& held, const T& next) {
    if constexpr (requires { *held, static_cast<bool>(held); }) {
        if (!held) return true;
    }
    return !(held == next);
}

template <class T>
class ObservableValue {
public:
    ConcurrentEvent<const T&> OnValueChanged;

    explicit ObservableValue(T initValue = T{}) : _value(std::move(initValue)) {}

    const T& Value() const { return _value; }
    void SetValue(T value) {
        if (IsChange(_value, value)) ForceSet(std::move(value));
    }

    /// Announces even the value that it already holds.
    void ForceSet(T value) {
        _value = value;
        OnValueChanged.Raise(value);
    }

    void SetWithoutNotify(T value) { _value = std::move(value); }

private:
    T _value;
};

}  // namespace Framework
