/*
 * Puts the process's `fsync` before the one registered `FailingDisk`, which either makes it fail
 * with EIO or lets it go on to the kernel. `Refuses` decides: it turns the descriptor back into a
 * path, waits there if that folder is to be held, and then looks it up among the failing ones.
 * `_mutex` guards this state, and `_holding` wakes both sides: `AwaitHeld` when a sync is held,
 * and the held sync when it is let go.
 */
#include "support/failing_disk.h"

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <climits>
#include <shared_mutex>
#include <string>
#include <utility>

namespace fs = std::filesystem;

namespace {

/// Shared by the syncs, so that one that is held keeps no other waiting.
std::shared_mutex installing;
// Written under the exclusive lock and read under the shared one. A sync keeps its shared lock
// until `Refuses` returns, so the destructor waits for the syncs that are still inside.
FailingDisk* installed = nullptr;

// Empty if the link cannot be read. `readlink` writes no terminator, so the string is built from
// the length.
fs::path PathOf(int descriptor) {
    std::array<char, PATH_MAX> path{};
    const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
    const ssize_t length = readlink(link.c_str(), path.data(), path.size());
    return length > 0 ? fs::path(std::string(path.data(), length)) : fs::path();
}

}  // namespace

extern "C" int fsync(int descriptor) {
    {
        const std::shared_lock lock(installing);
        if (installed && installed->Refuses(descriptor)) {
            errno = EIO;
            return -1;
        }
    }
    // The raw system call, since calling `fsync` here would come back to this function.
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
    // Resolves links as the kernel's paths do, so that the lookup in `Refuses` matches, and
    // accepts a folder that does not exist yet.
    _failingFolders.insert(fs::weakly_canonical(folder));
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

void FailingDisk::HoldFolder(const fs::path& folder) {
    const std::scoped_lock lock(_mutex);
    ++_toHold[fs::weakly_canonical(folder)];
}

bool FailingDisk::AwaitHeld(std::size_t count) {
    std::unique_lock lock(_mutex);
    return _holding.wait_for(lock, std::chrono::seconds(10), [&] { return _held.size() == count; });
}

void FailingDisk::LetGo(const fs::path& folder) {
    {
        const std::scoped_lock lock(_mutex);
        const auto held = std::ranges::find(_held, fs::weakly_canonical(folder), &std::pair<fs::path, int>::first);
        // Removing the entry is the signal: the held sync goes on once its number is gone.
        if (held != _held.end()) _held.erase(held);
    }
    _holding.notify_all();
}

testing::AssertionResult FailingDisk::Synced(std::initializer_list<fs::path> folders) {
    const std::scoped_lock lock(_mutex);
    // Emptied even when the answer is a failure, so the next call sees only later syncs.
    const std::vector<fs::path> synced = std::exchange(_synced, {});
    for (const fs::path& each : folders) {
        if (std::ranges::find(synced, each) == synced.end()) {
            return testing::AssertionFailure() << each << " was not synced";
        }
    }
    return testing::AssertionSuccess();
}

bool FailingDisk::Refuses(int descriptor) {
    struct stat about {};
    if (fstat(descriptor, &about) != 0) return false;
    std::unique_lock lock(_mutex);
    // Files leave here, so they are neither held nor recorded as synced.
    if (!S_ISDIR(about.st_mode)) return _failingFiles;
    fs::path folder = PathOf(descriptor);
    if (const auto hold = _toHold.find(folder); hold != _toHold.end()) {
        if (--hold->second == 0) _toHold.erase(hold);
        const int number = ++_holds;
        _held.emplace_back(folder, number);
        _holding.notify_all();
        // Searched by number, as one folder may be held several times, and afresh at each wake, as
        // changes to the deque invalidate iterators.
        const auto own = [&] { return std::ranges::find(_held, number, &std::pair<fs::path, int>::second); };
        if (!_holding.wait_for(lock, std::chrono::seconds(20), [&] { return own() == _held.end(); })) {
            _held.erase(own());
        }
    }
    // Looked up only now, because the wait released `_mutex` and `FailFolder` or `Heal` may have
    // run meanwhile.
    const bool refused = _failingFolders.contains(folder);
    _synced.push_back(std::move(folder));
    return refused;
}
