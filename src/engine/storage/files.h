// The one way in which the game writes a file, and its companions. Safe from any thread.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Replaces a file, making its folder if need be. Whenever the process or the power dies, the file is either wholly
/// the old one or wholly the new. A failure leaves the old one, answers false and is reported on the console:
/// once, until that file has been written again.
bool WriteFileSafely(const std::filesystem::path& path, std::string_view bytes);

/// Nothing if there is no such file or it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Renames a damaged file to "<name>.damaged", or "<name>.damaged-2" and so on, and reports that on the console.
/// Answers whether it is out of the way.
bool MoveAside(const std::filesystem::path& path);

}  // namespace engine
