// Class-level state that goes back to its first value when the engine shuts down, so that one process can boot
// the game, quit and boot again:
//
//     static inline Static<bool> ResumeFromAds{false};
//     *ResumeFromAds = true;
//
// A static `Ref` or `Event` needs no wrapping: what it holds dies with the scene.
#pragma once

#include <optional>

namespace engine {

class StaticBase {
public:
    StaticBase(const StaticBase&) = delete;
    StaticBase& operator=(const StaticBase&) = delete;

    static void ResetAll() {
        for (StaticBase* state = _last; state; state = state->_previous) state->Reset();
    }

protected:
    StaticBase() : _previous(_last) { _last = this; }
    ~StaticBase() = default;

private:
    virtual void Reset() = 0;

    static inline StaticBase* _last = nullptr;
    StaticBase* _previous;
};

template <class T>
class Static final : StaticBase {
public:
    Static() : _value(std::in_place), _restore([](Static& self) { self._value.emplace(); }) {}
    explicit Static(const T& first)
        : _value(first), _first(first), _restore([](Static& self) { self._value.emplace(*self._first); }) {}

    T& operator*() { return *_value; }
    T* operator->() { return &*_value; }

private:
    void Reset() override { _restore(*this); }

    std::optional<T> _value;
    std::optional<T> _first;
    void (*_restore)(Static&);
};

}  // namespace engine
