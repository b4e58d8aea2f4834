// Folders that outlive a power cut. A folder's entry is only safe on the disk once the folder that holds it has been
// synced, and a file's once its own folder has. Making or syncing a folder waits for the disk, so the main thread
// makes folders only where they must be there at once, which is at the first start.
#pragma once

#include <filesystem>
#include <system_error>

namespace engine {

/// Syncs what the folder holds to the disk. A file system that has no way to sync a folder is not a failure.
std::error_code SyncFolder(const std::filesystem::path& folder);

/// Makes the folder and any missing above it, syncing each into the folder that holds it. One that cannot be synced
/// is taken away again, so that the next attempt makes it afresh. Nothing to do if the folder is there, unless another
/// thread has only just made it: then this one syncs it into its holder too, and so fails if that sync fails.
std::error_code MakeFolders(const std::filesystem::path& folder);

}  // namespace engine
