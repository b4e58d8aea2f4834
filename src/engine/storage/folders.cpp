#include "engine/storage/folders.h"

#include <sys/stat.h>

#include <cerrno>

#include "engine/storage/descriptor.h"

namespace engine {

namespace fs = std::filesystem;

std::error_code SyncFolder(const fs::path& folder) {
    const Descriptor entries(folder.empty() ? "." : folder, O_RDONLY | O_DIRECTORY);
    if (!entries) return LastError();
    // EINVAL is the kernel's word for a file system that cannot sync a folder; any other is a disk that failed.
    if (fsync(entries.number()) != 0 && errno != EINVAL) return LastError();
    return {};
}

std::error_code MakeFolders(const fs::path& folder) {
    std::error_code error;
    if (folder.empty() || fs::is_directory(folder, error)) return {};
    const fs::path holder = folder.parent_path();
    if (holder != folder) {
        if (const std::error_code above = MakeFolders(holder)) return above;
    }
    if (mkdir(folder.c_str(), 0777) != 0) {
        const std::error_code failed = LastError();
        // Another thread may have made it meanwhile, and it syncs what it made.
        return failed == std::errc::file_exists && fs::is_directory(folder, error) ? std::error_code() : failed;
    }
    error = SyncFolder(holder);
    if (error) rmdir(folder.c_str());
    return error;
}

}  // namespace engine
