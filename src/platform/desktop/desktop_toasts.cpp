#include "platform/desktop/desktop_toasts.h"

#include "engine/base/journal.h"

namespace platform::desktop {

void DesktopToasts::Show(const std::string& text) {
    engine::journal::Record("toast", text);
}

}  // namespace platform::desktop
