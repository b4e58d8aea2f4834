#include <sys/inotify.h>
#include <sys/stat.h>

#include <condition_variable>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/storage/descriptor.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "engine/storage/preferences.h"
#include "support/engine_test.h"
#include "support/failing_disk.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

/// A disk that keeps the writer at a write of its own until `Open`. The temporary file of that write is a named pipe,
/// and opening one for writing waits until someone opens it for reading.
class Gate {
public:
    explicit Gate(const fs::path& folder) : _pipe(folder / "gate.tmp") {
        mkfifo(_pipe.c_str(), 0600);
        // A writer that holds up its caller would wait here for ever, so the gate gives in after a while.
        _keeper = std::jthread([this] {
            std::unique_lock lock(_mutex);
            _forced = !_opening.wait_for(lock, std::chrono::seconds(20), [this] { return _open; });
            lock.unlock();
            const Descriptor reader(_pipe, O_RDONLY);
            for (char byte = 0; read(reader.number(), &byte, 1) > 0;) {
            }
        });
        WriteFile(folder / "gate", "x");
    }

    void Open() {
        {
            const std::scoped_lock lock(_mutex);
            _open = true;
        }
        _opening.notify_one();
    }

    /// Whether it was opened by its own patience rather than by the test.
    bool forced() {
        _keeper.join();
        return _forced;
    }

private:
    fs::path _pipe;
    std::mutex _mutex;
    std::condition_variable _opening;
    bool _open = false;
    bool _forced = false;
    std::jthread _keeper;
};

/// The files that came into place in the folder, in order.
class Arrivals {
public:
    explicit Arrivals(const fs::path& folder) : _watch(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        inotify_add_watch(_watch, folder.c_str(), IN_MOVED_TO);
    }
    ~Arrivals() { close(_watch); }

    std::vector<std::string> Take() {
        std::vector<std::string> names;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t size; (size = read(_watch, buffer, sizeof buffer)) > 0;) {
            for (char* at = buffer; at < buffer + size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                names.emplace_back(event->name);
                at += sizeof(inotify_event) + event->len;
            }
        }
        return names;
    }

private:
    int _watch;
};

std::string OnDisk(const fs::path& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path).rdbuf();
    return bytes.str();
}

using Writer = EngineTest;

TEST_F(Writer, ASlowDiskHoldsUpNoFrameAndTakesTheWritesInOrder) {
    const fs::path tea = folder.path() / "tea", cake = folder.path() / "cake";
    Frames();
    AwaitWrites();
    Arrivals arrivals(folder.path());
    Gate gate(folder.path());
    WriteFile(tea, "1");
    WriteFile(cake, "1");
    WriteFile(tea, "2");
    Preferences::SetInt("money", 5);
    Frames();

    // What is on its way is what the game reads.
    EXPECT_EQ(ReadFile(tea), "2");
    EXPECT_TRUE(FileExists(cake));
    EXPECT_FALSE(exists(tea));

    gate.Open();
    AwaitWrites();
    EXPECT_FALSE(gate.forced()) << "A frame waited for the disk";
    // The first tea gave way to the second, which took its turn after the cake.
    EXPECT_EQ(arrivals.Take(), (std::vector<std::string>{"cake", "tea", "prefs.json", "prefs.previous.json"}));
    EXPECT_EQ(OnDisk(tea), "2");
}

TEST_F(Writer, QuitAndPauseReturnOnlyWhenAllIsOnTheDisk) {
    for (const bool quit : {true, false}) {
        const fs::path tea = folder.path() / "tea";
        Gate gate(folder.path());
        WriteFile(tea, quit ? "quit" : "pause");
        Preferences::SetInt("money", quit ? 1 : 2);
        gate.Open();
        if (quit) {
            engine.reset();
        } else {
            engine->SetPaused(true);
        }
        EXPECT_EQ(OnDisk(tea), quit ? "quit" : "pause");
        EXPECT_NE(OnDisk(folder.path() / "prefs.json").find(quit ? "\"money\": 1" : "\"money\": 2"), std::string::npos);
        EXPECT_FALSE(gate.forced());
        Restart();
    }
}

TEST_F(Writer, FoldersThatItMakesAreSyncedIntoThoseThatHoldThem) {
    const fs::path top = canonical(folder.path()), made = top / "data" / "Sdk";
    FailingDisk disk;
    WriteFile(made / "Data.txt", "1");
    AwaitWrites();
    EXPECT_TRUE(disk.Synced({top, top / "data", made}));
    EXPECT_FALSE(WriteFailed(made / "Data.txt"));
}

TEST_F(Writer, AWriteThatMightNotOutliveAPowerCutFails) {
    struct Case {
        const char* failing;
        fs::path file;
        /// The folder whose sync fails, if it is a folder's.
        fs::path folder;
    };
    const fs::path top = canonical(folder.path());
    const Case cases[] = {
        {"the file", top / "tea", {}},
        {"its folder", top / "tea", top},
        {"the folder that holds one made for it", top / "made" / "tea", top},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.failing);
        FailingDisk disk;
        if (each.folder.empty()) {
            disk.FailFiles();
        } else {
            disk.FailFolder(each.folder);
        }
        WriteFile(each.file, "1");
        AwaitWrites();
        EXPECT_TRUE(WriteFailed(each.file));
        Frames();
        EXPECT_TRUE(log.Logged("Cannot write " + each.file.string() + ": Input/output error"));

        // Once the disk is well, the next write does all again, even in a folder made before.
        disk.Heal();
        disk.Synced({});
        WriteFile(each.file, "2");
        AwaitWrites();
        EXPECT_FALSE(WriteFailed(each.file));
        EXPECT_TRUE(disk.Synced({each.file.parent_path(), top}));
        EXPECT_EQ(OnDisk(each.file), "2");
        Frames();
    }
}

TEST_F(Writer, AWriteInAFolderThatAnotherThreadHasJustMadeWaitsForItsEntry) {
    struct Case {
        const char* disk;
        bool failing;
    };
    const fs::path top = canonical(folder.path());
    for (const Case& each : {Case{"failing", true}, Case{"well", false}}) {
        SCOPED_TRACE(each.disk);
        const fs::path made = top / each.disk, tea = made / "tea";
        AwaitWrites();  // No other sync of the top folder may take the hold.
        FailingDisk disk;
        if (each.failing) disk.FailFolder(top);
        disk.HoldFolder(top);
        std::error_code making;
        std::jthread maker([&] { making = MakeFolders(made); });
        EXPECT_TRUE(disk.AwaitHeld(1));

        // The folder is there, but its entry is not yet on the disk.
        WriteFile(tea, "1");
        AwaitWrites();
        EXPECT_EQ(WriteFailed(tea), each.failing);
        EXPECT_TRUE(disk.Synced({top}));  // By the writer, while the maker is held.
        disk.LetGo(top);
        maker.join();
        EXPECT_EQ(static_cast<bool>(making), each.failing);
        EXPECT_EQ(exists(made), !each.failing);
        if (!each.failing) continue;

        Frames();
        EXPECT_TRUE(log.Logged("Cannot write " + tea.string() + ": Input/output error"));
        disk.Heal();
        disk.Synced({});
        WriteFile(tea, "2");
        AwaitWrites();
        EXPECT_FALSE(WriteFailed(tea));
        EXPECT_TRUE(disk.Synced({top, made}));
        EXPECT_EQ(OnDisk(tea), "2");
        Frames();
    }
}

TEST_F(Writer, AThreadThatFindsItsFolderMadeMeanwhileSyncsItItself) {
    const fs::path top = canonical(folder.path()), outer = top / "outer", inner = outer / "inner";
    AwaitWrites();  // No other sync may take a hold.
    FailingDisk disk;
    disk.FailFolder(outer);
    disk.HoldFolder(top);
    disk.HoldFolder(top);
    disk.HoldFolder(outer);
    const std::error_code failed = std::make_error_code(std::errc::io_error);
    std::error_code early, late;
    std::jthread outerMaker([&] { EXPECT_FALSE(MakeFolders(outer)); });
    EXPECT_TRUE(disk.AwaitHeld(1));
    // The late one finds the inner folder missing, then syncs the outer one, which is only just made.
    std::jthread lateMaker([&] { late = MakeFolders(inner); });
    EXPECT_TRUE(disk.AwaitHeld(2));
    disk.LetGo(top);
    outerMaker.join();
    // Meanwhile the early one makes the inner folder, and is held in its sync.
    std::jthread earlyMaker([&] { early = MakeFolders(inner); });
    EXPECT_TRUE(disk.AwaitHeld(2));

    // The late one's mkdir meets a folder whose entry is not on the disk, and its own sync of it fails.
    disk.LetGo(top);
    lateMaker.join();
    EXPECT_EQ(late, failed);
    disk.LetGo(outer);
    earlyMaker.join();
    EXPECT_EQ(early, failed);
    EXPECT_FALSE(exists(inner));
}

}  // namespace
