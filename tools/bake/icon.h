// The game's icon, as a desktop's icon theme wants it.
#pragma once

#include <span>

#include "files.h"

namespace bake {

/// Writes the drawing NAME.svg, from the folder of drawings ART, into OUTPUT as SIZExSIZE/apps/ICON.png for each size,
/// and as scalable/apps/ICON.svg.
void BakeIcon(const fs::path& art, const std::string& name, const std::string& icon, const fs::path& output,
              std::span<const int> sizes);

}  // namespace bake
