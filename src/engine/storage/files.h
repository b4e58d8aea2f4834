// How the game writes and reads its files. Every write goes to one thread, so that no one waits for the disk.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/base/event.h"

namespace engine {

/// Hands the bytes to the writer thread, which replaces the file with them, making its folder if need be. Whenever
/// the process or the power dies, the file is either wholly the old one or wholly the new. Files are written in the
/// order asked for; a write that has yet to begin gives way to a newer one of the same file. A failure leaves the old
/// file. Safe from any thread.
void WriteFile(const std::filesystem::path& path, std::string bytes);

/// Waits until every write asked for so far has ended. Safe from any thread.
void AwaitWrites();

/// Whether the last write of this file failed. Safe from any thread.
bool WriteFailed(const std::filesystem::path& path);

/// Main thread: tells the console of each file that can no longer be written, once until it has been written again.
/// When a write fails while all others are well, it raises `OnWritesFailing` for the player; if the player cannot see
/// the game then, it does so once they can, unless every write has come right meanwhile. The engine calls it every
/// frame.
void ReportWrites(bool playerSees);
inline Event<> OnWritesFailing;

/// What the file is to hold: the bytes of a write that has yet to end, else those on the disk. Nothing if there is
/// no such file or it cannot be read. Safe from any thread.
std::optional<std::string> ReadFile(const std::filesystem::path& path);
bool FileExists(const std::filesystem::path& path);

/// Renames a damaged file to "<name>.damaged", or "<name>.damaged-2" and so on, and reports that on the console.
/// Answers whether it is out of the way.
bool MoveAside(const std::filesystem::path& path);

}  // namespace engine
