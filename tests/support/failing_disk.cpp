#include "support/failing_disk.h"

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <string>
#include <utility>

namespace fs = std::filesystem;

namespace {

std::mutex installing;
FailingDisk* installed = nullptr;

fs::path PathOf(int descriptor) {
    std::array<char, PATH_MAX> path{};
    const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
    const ssize_t length = readlink(link.c_str(), path.data(), path.size());
    return length > 0 ? fs::path(std::string(path.data(), length)) : fs::path();
}

}  // namespace

extern "C" int fsync(int descriptor) {
    {
        const std::scoped_lock lock(installing);
        if (installed && installed->Refuses(descriptor)) {
            errno = EIO;
            return -1;
        }
    }
    return static_cast<int>(syscall(SYS_fsync, descriptor));
}

FailingDisk::FailingDisk() {
    const std::scoped_lock lock(installing);
    installed = this;
}

FailingDisk::~FailingDisk() {
    const std::scoped_lock lock(installing);
    installed = nullptr;
}

void FailingDisk::FailFolder(const fs::path& folder) {
    const std::scoped_lock lock(_mutex);
    _failingFolders.insert(fs::canonical(folder));
}

void FailingDisk::FailFiles() {
    const std::scoped_lock lock(_mutex);
    _failingFiles = true;
}

void FailingDisk::Heal() {
    const std::scoped_lock lock(_mutex);
    _failingFolders.clear();
    _failingFiles = false;
}

testing::AssertionResult FailingDisk::Synced(std::initializer_list<fs::path> folders) {
    const std::scoped_lock lock(_mutex);
    const std::vector<fs::path> synced = std::exchange(_synced, {});
    for (const fs::path& each : folders) {
        if (std::ranges::find(synced, each) == synced.end())
            return testing::AssertionFailure() << each << " was not synced";
    }
    return testing::AssertionSuccess();
}

bool FailingDisk::Refuses(int descriptor) {
    struct stat about {};
    if (fstat(descriptor, &about) != 0) return false;
    const std::scoped_lock lock(_mutex);
    if (!S_ISDIR(about.st_mode)) return _failingFiles;
    const fs::path& folder = _synced.emplace_back(PathOf(descriptor));
    return _failingFolders.contains(folder);
}
