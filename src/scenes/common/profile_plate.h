// The player's plate at the top left, at home and on stream. It is only the look: its owner keeps it current.
#pragma once

#include "framework/prelude.h"

namespace scenes {

struct ProfilePlate {
    /// Its origin is the middle of the avatar.
    Node& root;
    Image& avatarImage;
    Text& nameText;
    Text& levelText;
    Image& experienceBar;
};

/// It starts with the player's present name and experience.
ProfilePlate AddProfilePlate(Node& screen, std::string name);

}  // namespace scenes
