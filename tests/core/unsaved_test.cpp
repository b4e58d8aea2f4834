#include <sys/resource.h>

#include <csignal>

#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "support/failing_disk.h"
#include "support/game_test.h"

namespace {

namespace fs = std::filesystem;

/// A way in which the data folder stops taking saves while the game runs, and then takes them again.
struct Hardship {
    const char* name;
    std::function<void(const fs::path& folder)> begin;
    std::function<void(const fs::path& folder)> end;
};

/// For a disk that dies while the game runs.
std::optional<FailingDisk> dying;

void LimitFileSizes(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

const Hardship kHardships[] = {
    {"FullDisk", [](const fs::path&) { LimitFileSizes(0); }, [](const fs::path&) { LimitFileSizes(RLIM_INFINITY); }},
    {"FolderInTheWay",
     [](const fs::path& folder) {
         engine::AwaitWrites();  // So that none puts the file back.
         fs::remove(folder / "prefs.json");
         fs::create_directory(folder / "prefs.json");
     },
     [](const fs::path& folder) { fs::remove(folder / "prefs.json"); }},
    {"DyingDisk", [](const fs::path& folder) { dying.emplace().FailFolder(folder); },
     [](const fs::path&) { dying.reset(); }},
};

struct UnsavedTest : GameTest, testing::WithParamInterface<Hardship> {
    /// Flips a switch, which saves the player's record, and answers what the game said on screen once the save had
    /// been tried.
    std::vector<std::string> SaveAndListen() {
        Play("tap musicButton");
        engine::AwaitWrites();
        Wait(0.1);
        return events.Take("toast");
    }
};

TEST_P(UnsavedTest, ThePlayerIsToldOnceAndPlaysOn) {
    const fs::path folder = driver.phone().settings().options.dataDir;
    const std::vector<std::string> told{"Progress is not being saved"};
    Play("include steps/to_open_home.play\ntap settingButton\nuntil tappable PopupSetting/closeButton");
    EXPECT_TRUE(SaveAndListen().empty());

    GetParam().begin(folder);
    EXPECT_EQ(SaveAndListen(), told);
    EXPECT_TRUE(SaveAndListen().empty());
    Play(
        "tap PopupSetting/closeButton\nuntil tappable HomeScreen/settingButton\ntap settingButton\n"
        "until tappable PopupSetting/closeButton");

    GetParam().end(folder);
    EXPECT_TRUE(SaveAndListen().empty());
    GetParam().begin(folder);
    EXPECT_EQ(SaveAndListen(), told);
    GetParam().end(folder);
}

INSTANTIATE_TEST_SUITE_P(Hardships, UnsavedTest, testing::ValuesIn(kHardships),
                         [](const auto& hardship) { return hardship.param.name; });

/// A way in which the player leaves the game for a while.
struct Absence {
    const char* name;
    std::function<void(playtest::Phone& phone, bool away)> go;
};

const Absence kAbsences[] = {
    {"Minimised", [](playtest::Phone& phone, bool away) { phone.SetPaused(away); }},
    {"Unfocused", [](playtest::Phone& phone, bool away) { phone.SetFocused(!away); }},
    {"BehindAnAd", [](playtest::Phone&, bool away) { engine::Engine::Current().SetCovered(away); }},
};

struct AwayTest : GameTest, testing::WithParamInterface<Absence> {
    /// Goes away, and saves while away for longer than a notice lasts.
    std::vector<std::string> SaveWhileAway() {
        GetParam().go(driver.phone(), true);
        engine::Preferences::SetInt("saved while away", ++saves);
        Wait(0.1);
        engine::AwaitWrites();
        Wait(3);
        return events.Take("toast");
    }

    void ComeBack() { GetParam().go(driver.phone(), false); }

    const fs::path folder = driver.phone().settings().options.dataDir;
    const Hardship& hardship = kHardships[1];  // Only the preferences, so that they can come right while away.
    int saves = 0;
};

TEST_P(AwayTest, AFailureMetWhileAwayIsShownOnceThePlayerIsBack) {
    Play("include steps/to_open_home.play");
    hardship.begin(folder);
    EXPECT_TRUE(SaveWhileAway().empty());
    ComeBack();
    Play("wait 0.5\nexpect shown Toast\nexpect text Toast \"Progress is not being saved\"\nwait 1\nexpect shown Toast");
    EXPECT_EQ(events.Take("toast"), std::vector<std::string>{"Progress is not being saved"});

    // Told, the player is not told again while the writes still fail.
    EXPECT_TRUE(SaveWhileAway().empty());
    ComeBack();
    Wait(1);
    EXPECT_TRUE(events.Take("toast").empty());
    hardship.end(folder);
}

TEST_P(AwayTest, NothingIsToldOfAFailureThatCameRightWhileAway) {
    Play("include steps/to_open_home.play");
    hardship.begin(folder);
    SaveWhileAway();
    hardship.end(folder);
    SaveWhileAway();
    ComeBack();
    Wait(1);
    EXPECT_TRUE(events.Take("toast").empty());
}

INSTANTIATE_TEST_SUITE_P(Absences, AwayTest, testing::ValuesIn(kAbsences),
                         [](const auto& absence) { return absence.param.name; });

}  // namespace
