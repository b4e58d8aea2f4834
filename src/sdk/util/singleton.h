// One `T` for a run of the game, made at its first use from any thread.
#pragma once

#include <memory>
#include <mutex>

#include "engine/base/static.h"

namespace sdk {

template <class T>
class VSingleton {
public:
    static T& Instance() {
        const std::scoped_lock lock(_slot->mutex);
        if (!_slot->instance) _slot->instance = std::make_unique<T>();
        return *_slot->instance;
    }

    /// Null until someone has asked for the instance.
    static T* Existing() {
        const std::scoped_lock lock(_slot->mutex);
        return _slot->instance.get();
    }

private:
    struct Slot {
        std::mutex mutex;
        std::unique_ptr<T> instance;
    };

    static inline engine::Static<Slot> _slot;
};

}  // namespace sdk
