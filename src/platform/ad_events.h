#pragma once

#include <string>

#include "engine/base/event.h"

namespace platform {

/// What can happen to an ad of any format, each event naming what it answers: nothing, for an ad that is an object of
/// its own. Each is raised on the main thread, never within the call that led to it.
template <class... About>
struct BasicAdEvents {
    engine::Event<About...> loaded;
    engine::Event<About..., const std::string&> loadFailed;
    /// The ad, or the page behind a banner, takes the screen.
    engine::Event<About...> opened;
    /// The player has seen it.
    engine::Event<About...> shown;
    engine::Event<About..., const std::string&> showFailed;
    engine::Event<About...> clicked;
    /// It was watched to its end.
    engine::Event<About...> watched;
    /// The game has the screen again.
    engine::Event<About...> closed;

    void Unsubscribe(engine::AnyRef owner) {
        for (auto* event : {&loaded, &opened, &shown, &clicked, &watched, &closed}) event->Unsubscribe(owner);
        for (auto* event : {&loadFailed, &showFailed}) event->Unsubscribe(owner);
    }
};

using AdEvents = BasicAdEvents<>;

}  // namespace platform
