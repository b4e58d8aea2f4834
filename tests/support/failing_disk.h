// A disk that dies as disks do, with syncs that fail. While a `FailingDisk` lives, every sync in the test's process
// is put to it first: this program's `fsync` stands in for the system's, which it calls in turn for those that pass.
// It can also hold a folder's sync until the test lets it go, to show what other threads do meanwhile.
#pragma once

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

class FailingDisk {
public:
    FailingDisk();
    FailingDisk(const FailingDisk&) = delete;
    FailingDisk& operator=(const FailingDisk&) = delete;
    ~FailingDisk();

    /// Syncing this folder fails with an I/O error from now on. It need not be there yet.
    void FailFolder(const std::filesystem::path& folder);
    /// So does syncing any file that is not a folder.
    void FailFiles();
    /// Every sync works again.
    void Heal();

    /// The next sync of this folder waits until it is let go; each call holds one more. Whether it fails is settled
    /// when it goes on, and only then is it counted as synced. So that a test that goes wrong ends, a held sync gives
    /// in after a while.
    void HoldFolder(const std::filesystem::path& folder);
    /// Whether this many syncs came to be held, waiting a while for it.
    [[nodiscard]] bool AwaitHeld(std::size_t count);
    /// Lets the sync of this folder that has been held longest go on.
    void LetGo(const std::filesystem::path& folder);

    /// Whether each of these folders, given by its full path, was synced since the last time this was asked.
    testing::AssertionResult Synced(std::initializer_list<std::filesystem::path> folders);

    /// Whether the sync of this descriptor is to fail. For the stand-in.
    bool Refuses(int descriptor);

private:
    std::mutex _mutex;
    std::set<std::filesystem::path> _failingFolders;
    bool _failingFiles = false;
    std::vector<std::filesystem::path> _synced;
    std::map<std::filesystem::path, int> _toHold;
    /// The syncs being held, the longest held first, each by its folder and a number of its own.
    std::deque<std::pair<std::filesystem::path, int>> _held;
    int _holds = 0;
    std::condition_variable _holding;
};
