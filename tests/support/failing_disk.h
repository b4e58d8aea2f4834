// A disk that dies as disks do, with syncs that fail. While a `FailingDisk` lives, every sync in the test's process
// is put to it first: this program's `fsync` stands in for the system's, which it calls in turn for those that pass.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <mutex>
#include <set>
#include <string>
#include <vector>

class FailingDisk {
public:
    FailingDisk();
    FailingDisk(const FailingDisk&) = delete;
    FailingDisk& operator=(const FailingDisk&) = delete;
    ~FailingDisk();

    /// Syncing this folder fails with an I/O error from now on.
    void FailFolder(const std::filesystem::path& folder);
    /// So does syncing any file that is not a folder.
    void FailFiles();
    /// Every sync works again.
    void Heal();

    /// Whether each of these folders, given by its full path, was synced since the last time this was asked.
    testing::AssertionResult Synced(std::initializer_list<std::filesystem::path> folders);

    /// Whether the sync of this descriptor is to fail. For the stand-in.
    bool Refuses(int descriptor);

private:
    std::mutex _mutex;
    std::set<std::filesystem::path> _failingFolders;
    bool _failingFiles = false;
    std::vector<std::filesystem::path> _synced;
};
