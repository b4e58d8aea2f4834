// The files of baked pages: bare pixels under Zstandard, which unpacks about ten times as fast as a PNG does.
#pragma once

#include <filesystem>
#include <span>

#include "engine/render/sheet.h"

namespace engine {

/// False unless the file holds exactly as many pixels as there is room for.
[[nodiscard]] bool ReadPixelFile(const std::filesystem::path& path, std::span<Pixel> pixels);

}  // namespace engine
