// The job's odd turns. Whole shifts are played by the scripts in play/.
#include <set>

#include "core/flow/game_config.h"
#include "core/flow/scene_loader.h"
#include "core/progress/daily_mission_manager.h"
#include "core/save/data_user.h"
#include "engine/skeleton/skeleton.h"
#include "livestream/job/job_game_controller.h"
#include "support/game_test.h"

namespace {

using namespace JobGame;

// Plays the job scene through the scripted driver and checks what a shift pays, when its buttons
// answer and whether its data fits together. A test boots to the home scene once, then enters the
// job and taps the start button; after that, each served round answers all the questions of the
// current customer. The balance and the mission progress live in singletons, so money from one
// shift is still there when the same test enters again.
class Job : public GameTest {
protected:
    void Boot(bool tutorialCompleted = true) {
        Play(R"(services {"consent": "granted", "fill": false})");
        Play(fmt::format(R"(record DataUser {{"CompletedTutorial": {}}})", tutorialCompleted));
        Play("until scene Home");
    }

    void Enter() {
        Play("until gone loadingGo\nuntil gone fadeGo");
        SceneLoader::Current().FadeIn(GameConfig::JobGameScene);
        Play("until tappable btnStart");
    }

    void Serve() {
        Play("until tappable AnswerItem[1]");
        // The number is read once the answers can be tapped and before the first match, so a round
        // that moves on during the last match cannot change the loop.
        for (int i = 0, count = JobGameController::Instance().roundData().NumberOfQuestions; i < count; ++i) {
            Play(fmt::format("match AnswerItem QuestionItem[{}]/itemIcon", i));
        }
    }

    Skeleton& figure() { return *Find("customer").Get<Skeleton>(); }
    static int money() { return DataUser::Current().GetMoney(); }
};

TEST_F(Job, AFailedVipEndsTheShiftUnpaidAndTheBillIsConfirmedOnce) {
    Boot();
    Enter();
    Play("tap btnStart\nexpect untappable btnStart");
    for (int round = 0; round < 5; ++round) {
        Serve();
        EXPECT_NE(figure().skinName(), "customer_vip");
    }
    Play("until tappable AnswerItem[1]");
    EXPECT_EQ(figure().skinName(), "customer_vip");
    EXPECT_EQ(figure().animationName(), "idle");

    Play("mismatch AnswerItem QuestionItem[0]/itemIcon\nuntil shown PopupCompleted");
    // The button has to stay dead for 3.5 seconds after the popup appears and to answer by 3.8.
    Play("wait 3.5\nexpect untappable btnConfirm\nwait 0.3\nexpect tappable btnConfirm");
    Play("expect text txtVipIncome 0\nexpect text txtTotalIncome 1000");
    EXPECT_EQ(money(), 1000);
    EXPECT_EQ(DailyMissionManager::Current().User.GetProgressOfMission(DailyMission::kEndJob), 1);

    Play("tap btnConfirm");
    // Not merely covered by the loading screen: that does not come up before an ad has closed.
    Find("loadingGo").SetActive(false);
    // With the overlay hidden, only the button's own state can refuse the press, and that is what
    // keeps the bill from being confirmed twice.
    Play("expect untappable btnConfirm");
}

TEST_F(Job, TheTutorialsHandGoesWhenTheTimeRunsOut) {
    Boot(false);
    Enter();
    // No answer is given, so the wrong sound marks the end of the time. The hand must be gone at
    // that moment and still be gone when the next answers arrive.
    Play("tap btnStart\nuntil shown handTutorial\nuntil event sound wrong\nexpect gone handTutorial");
    Play("until tappable AnswerItem[0]\nexpect gone handTutorial");
}

TEST_F(Job, LeavingAtAnyMomentKeepsWhatWasEarned) {
    Boot();
    for (const double seconds : {0.0, 1.5, 3.5}) {
        Enter();
        Play("tap btnStart");
        Wait(seconds);
        Play("tap btnBack\nuntil scene Home");
    }
    // With the coins in the air, as the customer leaves, and as the next one comes.
    for (int earned = 0; const double seconds : {0.0, 1.0, 3.0}) {
        Enter();
        Play("tap btnStart");
        Serve();
        Wait(seconds);
        Play("tap btnBack\nuntil scene Home");
        // The sum is raised inside the comparison: the three visits must leave 100, 200 and 300,
        // so leaving neither loses a round's pay nor adds it twice.
        EXPECT_EQ(money(), earned += 100);
    }
}

TEST_F(Job, AShiftSellsOneItemOfEachType) {
    Boot();
    const JobAsset& job = *DataManager::Instance().GetAsset<JobAsset>();
    std::set<int> seen;
    for (int shift = 0; shift < 100; ++shift) {
        std::set<int> types;
        for (const JobItemData& item : job.GetRandomItemData(3)) {
            // Four neighbouring IDs make a type: 4 to 7 all divide to 1. Three different quotients
            // therefore mean three different types.
            types.insert(item.ID / 4);
            seen.insert(item.ID);
        }
        ASSERT_EQ(types.size(), 3u);
    }
    EXPECT_EQ(seen.size(), 12u);
    // One item more than there are types gives an empty list, not a shorter one.
    EXPECT_TRUE(job.GetRandomItemData(4).empty());
}

TEST_F(Job, TheRoundsAndMoodsFitTheLabelAndTheFigure) {
    Boot();
    EXPECT_EQ(DataManager::Instance().GetAsset<RoundAsset>()->GetRoundCount(), JobGameConfig::MaxRound);
    const Skeleton rig("customer");
    // The VIP skin has to stay the last one in the rig.
    EXPECT_EQ(rig.skinNames().back(), "customer_vip");
    const CustomerAsset& moods = *DataManager::Instance().GetAsset<CustomerAsset>();
    for (const auto& names : {moods.HappyAnimations, moods.SadAnimations}) {
        for (const std::string& name : names) EXPECT_GT(rig.AnimationLength(name), 0) << name;
    }
}

}  // namespace
