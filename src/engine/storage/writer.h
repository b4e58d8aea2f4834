// The thread that writes the game's files, one after another in the order in which they were handed over. A write
// that has yet to begin gives way to a newer one of the same file, which then takes its turn at the back. Safe from
// any thread; files.h is the way in for the rest of the game.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <system_error>

namespace engine::writer {

/// Replaces the file, making its folder if need be: a temporary file is written and synced, renamed over it, and
/// the folder synced, as is each folder made on the way in the one that holds it. Whenever the process or the power
/// dies, the file is either wholly the old one or wholly the new. A write whose sync fails has failed.
void Hand(const std::filesystem::path& path, std::string bytes);

/// Returns when all that has been handed over has been written, or has failed. Not on the writer's thread.
void AwaitAll();

/// The bytes of a write of this file that has yet to end.
std::optional<std::string> Pending(const std::filesystem::path& path);

/// Whether the last write of this file failed.
bool Failing(const std::filesystem::path& path);

/// What became of a file that failed to be written, or had failed before.
struct News {
    /// Why the first write since the last news failed, if one did.
    std::optional<std::string> failure;
    /// Whether the last write succeeded.
    bool written = false;
};
/// Cheap, for asking every frame.
bool HasNews();
std::map<std::filesystem::path, News> TakeNews();

}  // namespace engine::writer
