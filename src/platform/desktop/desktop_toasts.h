#pragma once

#include "engine/scene/node.h"
#include "platform/toasts.h"

namespace platform::desktop {

/// A pill near the bottom of the window, over everything else. A new toast takes the place of the last.
class DesktopToasts final : public Toasts {
public:
    void Show(const std::string& text) override;

private:
    engine::Ref<engine::Node> _showing;
};

}  // namespace platform::desktop
