// How the game reaches what a device supplies. Each facility is a small interface with a function that returns the
// one in use, such as `platform::haptics()`. A port installs its own at boot, and they go when the engine shuts down:
// a thread that uses one must have ended by then.
#pragma once

#include <memory>
#include <stdexcept>

#include "engine/base/static.h"
#include "engine/base/type_name.h"

namespace platform {

template <class Interface>
inline engine::Static<std::shared_ptr<Interface>> installed;

/// Makes an `Implementation` the one in use, in place of any other.
template <class Interface, class Implementation = Interface, class... Args>
Implementation& Install(Args&&... args) {
    const auto made = std::make_shared<Implementation>(std::forward<Args>(args)...);
    *installed<Interface> = made;
    return *made;
}

template <class Interface>
Interface& Get() {
    if (!*installed<Interface>) throw std::logic_error(engine::FullTypeName(typeid(Interface)) + " is not installed");
    return **installed<Interface>;
}

}  // namespace platform
