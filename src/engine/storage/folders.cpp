#include "engine/storage/folders.h"

#include <pthread.h>
#include <sys/stat.h>

#include <cerrno>
#include <map>
#include <mutex>

#include "engine/storage/descriptor.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// The folders that threads of this process have made, or are about to, and not yet synced into their holders, each
/// with how many threads are at it. A thread that finds one of them there cannot take it as safe on the disk.
std::mutex mutex;
std::map<fs::path, int> making;

std::unique_lock<std::mutex> Lock() {
    // The writer may be here when the process forks. The child keeps the parent's marks: it cannot know whether those
    // folders were synced.
    static const int registered = pthread_atfork([] { mutex.lock(); }, [] { mutex.unlock(); }, [] { mutex.unlock(); });
    (void)registered;
    return std::unique_lock(mutex);
}

/// Marks the folder as being made while it lives. Threads that spell it otherwise still find the mark.
class Making {
public:
    explicit Making(const fs::path& folder) : _key(folder.lexically_normal()) {
        const auto lock = Lock();
        ++making[_key];
    }
    Making(const Making&) = delete;
    Making& operator=(const Making&) = delete;
    ~Making() {
        const auto lock = Lock();
        if (--making[_key] == 0) making.erase(_key);
    }

private:
    fs::path _key;
};

bool BeingMade(const fs::path& folder) {
    const auto lock = Lock();
    return !making.empty() && making.contains(folder.lexically_normal());
}

}  // namespace

std::error_code SyncFolder(const fs::path& folder) {
    const Descriptor entries(folder.empty() ? "." : folder, O_RDONLY | O_DIRECTORY);
    if (!entries) return LastError();
    // EINVAL is the kernel's word for a file system that cannot sync a folder; any other is a disk that failed.
    if (fsync(entries.number()) != 0 && errno != EINVAL) return LastError();
    return {};
}

std::error_code MakeFolders(const fs::path& folder) {
    if (folder.empty()) return {};
    // "a/b/" is "a/b", which "a" holds.
    if (!folder.has_filename() && folder.has_relative_path()) return MakeFolders(folder.parent_path());
    const fs::path holder = folder.parent_path();
    std::error_code error;
    // The thread that made it may not have synced it yet, and that sync may fail; so this one syncs it as well.
    if (fs::is_directory(folder, error)) return BeingMade(folder) ? SyncFolder(holder) : std::error_code();
    if (holder != folder) {
        if (const std::error_code above = MakeFolders(holder)) return above;
    }
    const Making mark(folder);
    if (mkdir(folder.c_str(), 0777) != 0) {
        const std::error_code failed = LastError();
        // Made meanwhile, by another thread or another program: whoever made it may not have synced it.
        return failed == std::errc::file_exists && fs::is_directory(folder, error) ? SyncFolder(holder) : failed;
    }
    error = SyncFolder(holder);
    if (error) rmdir(folder.c_str());
    return error;
}

}  // namespace engine
