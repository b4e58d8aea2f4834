#pragma once

#include "scenes/common/interface.h"

namespace scenes {

/// The round button at the top left of a side game.
inline Button& BackButton(Node& screen, std::string name) {
    return widgets::RoundButton(screen, std::move(name),
                                {.sprite = "ui/back", .at = Interface::kSettingsAt * Vec2(-1, 1)});
}

}  // namespace scenes
