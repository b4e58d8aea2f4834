// The baker's files. Most are named after what they were made from, so one that exists is up to date.
#pragma once

#include <filesystem>
#include <set>
#include <span>
#include <string>

#include "engine/render/sheet.h"

namespace bake {

namespace fs = std::filesystem;

std::string Hash(std::string_view bytes);

std::string ReadFile(const fs::path& path);
/// All or nothing, so that a build that is interrupted leaves no half of a file.
void WriteFile(const fs::path& path, std::string_view bytes);
/// In the form that `engine::ReadPixelFile` reads.
void WritePixelFile(const fs::path& path, std::span<const engine::Pixel> pixels);

/// Of the pixel files in a folder.
void RemoveAllBut(const fs::path& folder, const std::set<std::string>& names);

}  // namespace bake
