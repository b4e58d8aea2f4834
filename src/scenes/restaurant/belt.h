#pragma once

#include "framework/prelude.h"

namespace scenes {

/// The conveyor with the whole menu on it, across the window at this height.
void AddBelt(Node& page, float y);

}  // namespace scenes
