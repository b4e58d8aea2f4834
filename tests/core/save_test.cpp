/*
 * Checks that progress outlasts restarts, damaged records and a kill in the middle of saving. The
 * SaveTest cases run once for each save type, and store() gives direct access to the kind of store
 * in use, so a test can plant a record before booting or read what was written. The profile and
 * the missions are kept in the preferences in both modes. Stored texts are compared literally,
 * which ties these tests to names, order and number format of the fields.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>

#include "core/progress/daily_mission_manager.h"
#include "core/progress/profile_manager.h"
#include "core/save/data_level.h"
#include "core/save/data_user.h"
#include "engine/base/random.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "platform/device.h"
#include "support/core_test.h"

namespace {

struct SaveTest : CoreTest, testing::WithParamInterface<ESaveType> {
    void Reboot() {
        Restart();
        Boot(GetParam());
    }
    const SaveStore& store() const {
        // The two stores are of different types, so one is cast to the common base for the
        // conditional to have a single type.
        return GetParam() == ESaveType::File ? static_cast<const SaveStore&>(files) : prefs;
    }
    bool KeptAside(const std::string& key) const { return store().Has(key + ".damaged"); }

    FileStore files;
    EncodedPreferenceStore prefs;
};

TEST_P(SaveTest, ProgressSurvivesARestartInItsStoredForm) {
    Reboot();
    MoneyManager::Instance().UpdateMoney(4250);
    DataManager::Instance().GetData<DataLevel>()->PassLevel();
    ProfileManager::Current().SetName("Zoë");
    ProfileManager::Current().ObtainExperiencePoint();
    DailyMissionManager::Current().ProgressMission(3, 2);
    DailyMissionManager::Current().CompleteMission(1);
    // Mission 1 is already completed, so this adds nothing: the stored progress holds mission 3
    // alone.
    DailyMissionManager::Current().ProgressMission(1);
    Reboot();

    EXPECT_EQ(DataUser::Current().GetMoney(), 4250);
    EXPECT_EQ(ProfileManager::Current().User.Level, 2);
    EXPECT_EQ(DailyMissionManager::Current().User.GetProgressOfMission(3), 2);
    EXPECT_EQ(Preferences::GetString("profile_data"), R"({"Name":"Zoë","Level":2,"ExperiencePoint":0.0,"AvatarId":0})");
    EXPECT_EQ(Preferences::GetString("mission_data"), R"({"CompletedMissions":[1],"InprogressMission":{"3":2}})");
    store().Load("DataUser", [](std::string_view text) {
        EXPECT_EQ(text,
                  R"({"IsNoAd":false,"StartTime":"2027-03-10T09:00:00","StartTimeString":"2027-03-10T09:00:00",)"
                  R"("LocaleId":0,"IsVibrationOn":true,"IsMusicOn":true,"IsSoundOn":true,"CompletedTutorial":false,)"
                  R"("IsRateUs":false,"IsFirstLuckWheel":true,"Money":4250})");
    });
    if (GetParam() == ESaveType::Preferences) {
        EXPECT_EQ(Preferences::GetString("DataLevel"), "eyJjdXJyZW50TGV2ZWwiOjIsImhpZ2hlc3RMZXZlbCI6MX0=");
    } else {
        // In file mode the bytes are XORed with the device's identifier, repeated as often as
        // needed, and doing it again restores the text. With an identifier of four characters,
        // byte 5 would use character 5 % 4 = 1.
        std::string bytes = ReadFile(folder.path() / "Save/DataLevel").value();
        const std::string& key = platform::device().uniqueIdentifier;
        for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= key[i % key.size()];
        EXPECT_EQ(bytes, R"({"currentLevel":2,"highestLevel":1})");
    }
}

TEST_P(SaveTest, ADamagedRecordIsKeptAsideAndTheOthersLoad) {
    // In turn: empty text, text cut off, an array instead of an object, a word for a number, a
    // fraction, a number too large for an int, and nesting deep enough to exhaust the stack of a
    // recursive parser.
    for (const std::string& damaged :
         {std::string(), std::string("{\"Money\":"), std::string("[]"), std::string(R"({"Money":"lots"})"),
          std::string(R"({"Money":1.5})"), std::string(R"({"Money":99999999999})"), std::string(100'000, '[')}) {
        SCOPED_TRACE(damaged.substr(0, 30));
        // Ends the running engine before the records are planted, so that its own saves can't
        // replace them; the boot below then reads them.
        Restart();
        store().Write("DataUser", damaged);
        store().Write("DataLevel", R"({"currentLevel":7})");
        PreferenceStore().Write("profile_data", R"({"Name":"Kai","Level":"high"})");
        PreferenceStore().Write("mission_data", R"({"CompletedMissions":[2],"InprogressMission":{"x":1}})");
        Boot(GetParam());

        EXPECT_TRUE(KeptAside("DataUser"));
        EXPECT_TRUE(log.Logged("\"DataUser\" is damaged"));
        EXPECT_EQ(DataUser::Current().GetMoney(), 0);
        EXPECT_EQ(DataManager::Instance().GetData<DataLevel>()->GetCurrentLevel(), 7);
        // One bad field costs the whole record: "Kai" was readable, yet the name falls back to its
        // default. The original text stays under the key with ".damaged" added.
        EXPECT_EQ(ProfileManager::Current().User.Name, "You");
        EXPECT_TRUE(DailyMissionManager::Current().User.CompletedMissions.empty());
        EXPECT_EQ(Preferences::GetString("profile_data.damaged"), R"({"Name":"Kai","Level":"high"})");
    }
}

TEST_P(SaveTest, MissingAndAbsurdValuesAreRepaired) {
    // All of these have the right type, so the record is repaired and not set aside. The negative
    // money and the unknown locale become 0, the music stays off as saved, and the missing sound
    // setting falls back to on.
    store().Write("DataUser", R"({"Money":-5,"IsMusicOn":false,"LocaleId":9,"StartTimeString":"3/10/2027"})");
    PreferenceStore().Write("profile_data", R"({"Level":2000000000})");
    PreferenceStore().Write("mission_data", R"({"InprogressMission":{"1":2147483647}})");
    Boot(GetParam());
    Frames(2);

    const DataUser& user = DataUser::Current();
    EXPECT_FALSE(KeptAside("DataUser"));
    EXPECT_EQ(user.GetMoney(), 0);
    EXPECT_EQ(user.GetLocaleId(), 0);
    EXPECT_TRUE(user.HasSound() && !user.HasMusic());
    // A level of two billion must not overflow the requirement into a negative number.
    EXPECT_GT(ProfileManager::Current().GetRequirementExperiencePoint(), 0);
    // The stored 2147483647 is INT_MAX already, so one more has to stay there instead of wrapping
    // around.
    DailyMissionManager::Current().ProgressMission(1);
    EXPECT_EQ(DailyMissionManager::Current().User.GetProgressOfMission(1), INT_MAX);

    // Whole days are counted: 23 hours give none, and 25 give one.
    engine->Step(23 * 3600);
    EXPECT_EQ(user.GetTimePlayed(), 0);
    engine->Step(2 * 3600);
    EXPECT_EQ(user.GetTimePlayed(), 1);
}

TEST_P(SaveTest, AKillInAStreamOfSavesLeavesTheOldValueOrTheNew) {
    for (int round = 0; round < 12; ++round) {
        Reboot();
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        int saved = DataUser::Current().GetMoney();
        AwaitWrites();  // None of this process's may land among the child's.
        // The child saves rising balances until it is killed. The parent skips the loop, as its
        // own child is not 0.
        const pid_t child = fork();
        while (child == 0) {
            DataUser::Current().UpdateMoney(++saved);
            AwaitWrites();
            // Sent after the write has finished, so each number the parent reads is already on
            // disk. _exit ends the child without running the clean-up that belongs to the parent.
            if (write(pipeEnds[1], &saved, sizeof saved) < 0) _exit(1);
        }
        // Without this the parent would hold a writing end itself, and the loop that drains the
        // pipe would never see its end.
        close(pipeEnds[1]);
        // Spinning for a while after a save moves the kill to another moment of the next.
        ASSERT_GT(read(pipeEnds[0], &saved, sizeof saved), 0);
        // Grows from no spins in the first round to 11 * 11 * 1500 = 181500 in the last.
        for (int spin = round * round * 1500; spin > 0; --spin) Random::Bits();
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        // Reads on to the last number the child reported. At the end of the pipe read returns 0
        // and leaves saved as it was.
        while (read(pipeEnds[0], &saved, sizeof saved) > 0) {
        }
        close(pipeEnds[0]);

        // The disk as the kill left it, before this process's own quitting writes over it.
        const TemporaryFolder left;
        std::filesystem::copy(folder.path(), left.path(), std::filesystem::copy_options::recursive);
        // Quitting saves this process's outdated balance, so the copy is put back over it before
        // the next boot.
        engine.reset();
        std::filesystem::copy(
            left.path(), folder.path(),
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        Reboot();
        // The child may have finished one more save without reporting it: after a last report of
        // 41, both 41 and 42 are right.
        EXPECT_GE(DataUser::Current().GetMoney(), saved);
        EXPECT_LE(DataUser::Current().GetMoney(), saved + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, SaveTest, testing::Values(ESaveType::Preferences, ESaveType::File),
                         [](const auto& mode) { return mode.param == ESaveType::File ? "File" : "Preferences"; });

TEST_F(CoreTest, LevelsTakeOneOneThreeFiveThenTenStreams) {
    Boot();
    for (const int streams : {1, 1, 3, 5, 10, 10, 10}) {
        // The call returns true for the point that completes a level and false for those before
        // it. Seven levels gained from level 1 make 8.
        for (int i = 1; i <= streams; ++i) EXPECT_EQ(ProfileManager::Current().ObtainExperiencePoint(), i == streams);
    }
    EXPECT_EQ(ProfileManager::Current().User.Level, 8);
}

}  // namespace
