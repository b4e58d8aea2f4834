#pragma once

#include <string>

#include "engine/base/event.h"

namespace platform {

/// What can happen to an ad of any format. Each is raised on the main thread, never within the call that led to it.
struct AdEvents {
    engine::Event<> loaded;
    engine::Event<const std::string&> loadFailed;
    /// The ad, or the page behind a banner, takes the screen.
    engine::Event<> opened;
    /// The player has seen it.
    engine::Event<> shown;
    engine::Event<const std::string&> showFailed;
    engine::Event<> clicked;
    /// It was watched to its end.
    engine::Event<> watched;
    /// The game has the screen again.
    engine::Event<> closed;

    void Unsubscribe(engine::AnyRef owner) {
        for (auto* event : {&loaded, &opened, &shown, &clicked, &watched, &closed}) event->Unsubscribe(owner);
        for (auto* event : {&loadFailed, &showFailed}) event->Unsubscribe(owner);
    }
};

}  // namespace platform
