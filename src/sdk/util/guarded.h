// A value that any thread may read or replace as a whole.
#pragma once

#include <mutex>
#include <utility>

namespace sdk {

template <class T>
class Guarded {
public:
    T Get() const {
        const std::scoped_lock lock(_mutex);
        return _value;
    }

    void Set(T value) {
        With([&](T& held) { held = std::move(value); });
    }

    /// Runs `use` on the value while no other thread can reach it.
    template <class Use>
    auto With(Use&& use) {
        const std::scoped_lock lock(_mutex);
        return use(_value);
    }

private:
    mutable std::mutex _mutex;
    T _value{};
};

}  // namespace sdk
