#include "platform/desktop/desktop_links.h"

#include <SDL.h>

#include "engine/base/console.h"
#include "engine/base/journal.h"
#include "engine/locale/locales.h"
#include "platform/toasts.h"

namespace platform::desktop {

void DesktopLinks::OpenUrl(const std::string& url) {
    engine::journal::Record("url", url);
    // A link can come from a server, and the desktop would open a file or start a program just as readily.
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        toasts().Show(engine::Locales::Lookup("store.missing"));
    } else if (_useBrowser && SDL_OpenURL(url.c_str()) != 0) {
        engine::console::Error("Cannot open {}: {}", url, SDL_GetError());
    }
}

void DesktopLinks::OpenSettings(const std::string& action) {
    engine::journal::Record("url", action);
    toasts().Show(engine::Locales::Lookup("offline.settings"));
}

}  // namespace platform::desktop
