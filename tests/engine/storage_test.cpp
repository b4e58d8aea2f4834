/*
 * Checks that saved preferences survive restarts, damaged files, failing writes and killed
 * processes, and that the log stays bounded. Values set in memory reach the disk when a frame
 * ends, on a flush or at a restart, and AwaitWrites must come before a test looks at the file,
 * because the writing may still be under way. Restart stands for quitting and starting again, so
 * what is read after it came from the disk. A console sink counts the alerts along the way.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "engine/base/base64.h"
#include "engine/storage/files.h"
#include "engine/storage/log_file.h"
#include "engine/storage/preferences.h"
#include "support/engine_test.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

/// While it lives, no file can grow beyond a few bytes.
class FullDisk {
public:
    // Going over the limit raises SIGXFSZ, which would end the process. With the signal ignored,
    // the write fails with an error instead.
    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &_before);
        // Only the soft limit is lowered. The hard one stays, or an ordinary process could not
        // raise the limit again in the destructor.
        const rlimit tiny{4, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_before); }

private:
    rlimit _before{};
};

class Storage : public EngineTest {
protected:
    static void Save(int money) {
        Preferences::SetInt("money", money);
        Preferences::Flush();
        AwaitWrites();
    }

    const fs::path file = folder.path() / "prefs.json";
    int alerts = 0;
    console::Sink sink{[this](console::Level level, std::string_view) { alerts += level == console::Level::Alert; }};
};

TEST_F(Storage, ValuesAreSavedWithTheirFrameOrAtQuit) {
    Preferences::SetInt("level", -3);
    Preferences::SetFloat("volume", 0.1f);
    Preferences::SetInt("dropped", 1);
    EXPECT_FALSE(exists(file));
    Frames();
    AwaitWrites();
    EXPECT_TRUE(exists(file));

    Preferences::SetString("name", "Mi\xFFmi");
    Preferences::Remove("dropped");
    Restart();
    EXPECT_EQ(Preferences::GetInt("level"), -3);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
    // A byte that is not UTF-8 comes back as the replacement character, and a string asked for as
    // an int gives the fallback.
    EXPECT_EQ(Preferences::GetString("name"), "Mi\uFFFDmi");
    EXPECT_EQ(Preferences::GetInt("name", 7), 7);
    EXPECT_FALSE(Preferences::Has("dropped"));

    Preferences::Clear();
    Restart();
    EXPECT_FALSE(Preferences::Has("level"));
    EXPECT_EQ(alerts, 0);
}

TEST_F(Storage, EachDamagedFileIsKeptAndThePreviousCopyUsed) {
    const std::vector<std::string> damages{
        "", R"({"money": 2)", "[2]", R"({"money": {}})", "{\"\xFF\": 2}", std::string(100'000, '[')};
    for (int count = 1; const std::string& damage : damages) {
        // Two saves leave 1 in the previous copy and 2 in the current file, so reading 1 after the
        // damage proves that the copy was used.
        Save(1);
        Save(2);
        std::ofstream(file) << damage;
        Restart();
        EXPECT_EQ(Preferences::GetInt("money"), 1);
        EXPECT_EQ(alerts, count);
        EXPECT_EQ(ReadFile(file.string() + (count == 1 ? ".damaged" : fmt::format(".damaged-{}", count))), damage);
        ++count;
    }
}

TEST_F(Storage, ANumberThatDoesNotFitGivesTheFallback) {
    std::ofstream(file) << R"({"big": 99999999999, "huge": 1e300})";
    // The first number exceeds an int and the second a float.
    EXPECT_EQ(Preferences::GetInt("big", 5), 5);
    EXPECT_EQ(Preferences::GetFloat("huge", 5), 5);
}

TEST_F(Storage, AFullDiskIsReportedOnceAndLosesNothing) {
    Save(1);
    const auto before = ReadFile(file);
    {
        const FullDisk full;
        Save(2);
        Save(3);
        Frames(5);
    }
    EXPECT_TRUE(WriteFailed(file));
    EXPECT_EQ(alerts, 2);  // For the store, and for its previous copy.
    // The limit would let four bytes through, so unchanged contents show that a failed save never
    // touches the old file.
    EXPECT_EQ(ReadFile(file), before);

    Preferences::Flush();  // Tries again, though nothing has changed.
    AwaitWrites();
    EXPECT_FALSE(WriteFailed(file));
    Restart();
    EXPECT_EQ(Preferences::GetInt("money"), 3);
}

TEST_F(Storage, AFolderThatCannotBeWrittenStillPlays) {
    // /dev/null is not a directory, so no folder can be made below it.
    const DataFolder nowhere("/dev/null/saves");
    Save(4);
    EXPECT_EQ(Preferences::GetInt("money"), 4);
    EXPECT_TRUE(log.Logged("progress will not be saved"));
}

TEST_F(Storage, AKillAtAnyMomentKeepsWhatWasSaved) {
    for (int round = 0; round < 25; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int money = Preferences::GetInt("money") + 1;; ++money) {
                Save(money);
                // A number is reported only once its save has finished, so whatever the parent
                // reads from the pipe must be on the disk.
                if (write(ends[1], &money, sizeof money) < 0) _exit(1);
            }
        }
        // Unless the parent gives up its own writing end, the draining loop below would never see
        // the end of the pipe.
        close(ends[1]);
        int saved = 0;
        EXPECT_GT(read(ends[0], &saved, sizeof saved), 0);
        usleep(round * 97);  // Spreads the kills over the steps of a write.
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(ends[0], &saved, sizeof saved) > 0) {
        }
        close(ends[0]);

        Restart();
        // The child may die between a save and its report, so the stored value can be ahead of the
        // last one reported, but not behind.
        EXPECT_GE(Preferences::GetInt("money"), saved);
    }
    EXPECT_EQ(alerts, 0);
}

TEST_F(Storage, ASecondGameIsRefusedTheFolder) {
    EXPECT_THROW(DataFolder{folder.path()}, std::runtime_error);
}

TEST_F(Storage, TheLogIsBoundedAcrossRuns) {
    const fs::path path = folder.path() / "game.log";
    for (int run = 0; run < 9; ++run) {
        LogFile lines(path);
        // A run appends about 200 kB, nine of them about 1.8 MB.
        for (int i = 0; i < 200; ++i) lines.Append(std::string(1000, 'x'));
        lines.Append("last");
        EXPECT_LE(file_size(path), LogFile::kLimit);
    }
    EXPECT_TRUE(ReadFile(path)->ends_with("last\n"));
}

TEST(Base64, KeepsEveryLengthAndRefusesOtherText) {
    EXPECT_EQ(EncodeBase64("tea!"), "dGVhIQ==");
    // Lengths 0 to 3 cover each remainder of a division by three, and with it each form of
    // padding.
    for (const std::string bytes : {"", "a", "ab", "abc"}) EXPECT_EQ(DecodeBase64(EncodeBase64(bytes)), bytes);
    EXPECT_THROW(DecodeBase64("d*Vh"), std::invalid_argument);
}

}  // namespace
