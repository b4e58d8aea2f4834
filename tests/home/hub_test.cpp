/*
 * Drives the home screen from a given level and tutorial state: which buttons are open, where the
 * tutorial hand points, what locked games say, how a live session leads to the first run, and what
 * the profile plate shows. Arrive writes the services, the profile and the user record in one
 * script and waits until the live button can be tapped. The tests then mix further scripts with
 * direct looks at nodes and managers.
 */
#include <fmt/core.h>

#include "core/progress/profile_manager.h"
#include "core/save/data_user.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/game_test.h"

namespace {

class HomeTest : public GameTest {
protected:
    // The profile text is pasted in straight after the level, so it must begin with a comma, as in
    // the text for the plate below, or the JSON breaks.
    void Arrive(int level, bool tutorialDone = true, const std::string& profile = "") {
        Play(fmt::format(R"(services {{"consent": "granted", "fill": false}}
                            pref profile_data {{"Level": {}{}}}
                            record DataUser {{"CompletedTutorial": {}}}
                            until tappable liveButton
                            wait 0.5)",
                         level, profile, tutorialDone));
    }

    // Turns a script expectation into a bool by checking that it yields no error, so a table can
    // expect either outcome.
    bool Holds(const std::string& condition) { return ErrorOf("expect " + condition).empty(); }
};

TEST_F(HomeTest, OpensUpWithTheLevelAndTheTutorial) {
    const struct {
        int level;
        bool tutorialDone, sideButtons;
        const char* handOn;
        // Level 3 is the row to note: arriving there with the tutorial unfinished points at the
        // restaurant and marks the tutorial as completed at once, whereas level 4 leaves it open.
        bool tutorialDoneAfter;
    } cases[]{
        {1, false, false, "liveButton", false}, {1, true, true, nullptr, true},
        {2, false, true, "jobButton", false},   {3, false, true, "restaurantButton", true},
        {4, false, true, "liveButton", false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("level {}, tutorial done: {}", each.level, each.tutorialDone));
        Arrive(each.level, each.tutorialDone);
        EXPECT_EQ(Holds("tappable decorButton"), each.sideButtons);
        EXPECT_EQ(Holds("shown jobLock"), each.level < 2);
        EXPECT_EQ(Holds("shown restaurantLock"), each.level < 3);
        EXPECT_EQ(DataUser::Current().HasCompletedTutorial(), each.tutorialDoneAfter);
        // Asserted, because the lines below look up the hand and the button and need both to be
        // there.
        ASSERT_EQ(Holds("shown handTutorial"), each.handOn != nullptr);
        if (!each.handOn) continue;
        const Node& button = Find(each.handOn);
        // The hand's world position is brought into the button's own space, where its rect is
        // defined.
        EXPECT_TRUE(button.rect().Contains(button.worldMatrix().Inverse() * Find("handTutorial").worldPosition()));
    }
}

TEST_F(HomeTest, ALockedGameOnlySaysWhenItOpens) {
    Arrive(1);
    Play("tap jobButton\nexpect text PopupUnlockAt/label Unlocks at level 2");
    // The height just after the tap is kept, so the second tap can be shown to start the panel's
    // movement from the beginning.
    const float start = Find("PopupUnlockAt/panel").localPosition().y;
    Play("wait 0.6\ntap restaurantButton\nexpect text PopupUnlockAt/label Unlocks at level 3");
    EXPECT_FLOAT_EQ(Find("PopupUnlockAt/panel").localPosition().y, start);
    // The popup must still be up 1.4 seconds after the first tap, 0.8 after the second. The scene
    // check makes sure that a locked button leads nowhere.
    Play("wait 0.8\nexpect shown PopupUnlockAt\nwait 3\nexpect gone PopupUnlockAt\nexpect scene Home");
}

TEST_F(HomeTest, OnlyTheIconsOfOpenGamesDoTheirTricks) {
    Arrive(2);
    Wait(6);
    // At level 2 the job is open and the restaurant is not, so only the job's icon may have
    // changed its animation after six seconds.
    EXPECT_EQ(Find("jobButton/iconAnim").Get<Skeleton>()->animationName(), "job2");
    EXPECT_EQ(Find("restaurantButton/iconAnim").Get<Skeleton>()->animationName(), "restaurant");
}

TEST_F(HomeTest, FiveCommentsLeadToTheOrderAndMakeStartsOneRun) {
    Arrive(1, false);
    // Comment counts add up, from 4 at 3.9 seconds to 5 at 4.2, when the mission appears. Its play
    // button becomes tappable only a little later, and there is no way to close the popup. The two
    // quick taps at the end must give one click and one run.
    Play(R"(tap liveButton
            wait 3.9
            expect event sound comment 4
            expect gone PopupMission
            wait 0.3
            expect event sound comment 5
            expect shown PopupMission
            expect untappable playButton
            wait 0.3
            expect tappable playButton
            expect shown handTutorial
            expect gone PopupMission/btnClose
            events
            tap 540 1576
            tap 540 1576
            expect event sound click 1
            until scene BubbleTeaGame 2)");
}

TEST_F(HomeTest, GoingLiveAfterTheFirstRunEndsTheTutorial) {
    Arrive(2, false);
    // The record must say so right after the tap, before the play button is ready, and the hand
    // must not turn up on that button either.
    Play("tap liveButton\nexpect record DataUser CompletedTutorial true\nuntil tappable playButton");
    Play("wait 0.1\nexpect gone handTutorial");
}

TEST_F(HomeTest, ThePlateFollowsTheProfile) {
    // At level 4 the bar is full at 4000 points: 700 of them give 0.175, and the 800 obtained
    // below bring 1500, or 0.375. Avatar 99 does not exist and falls back to mimi.
    Arrive(4, true, R"(, "ExperiencePoint": 700, "AvatarId": 99)");
    const Image& bar = *Find("experienceBar").Get<Image>();
    Play("expect text levelText Lv.4\nexpect sprite avatarImage avatars/mimi");
    EXPECT_FLOAT_EQ(bar.fill(), 0.175f);
    ProfileManager::Current().ObtainExperiencePoint();
    EXPECT_FLOAT_EQ(bar.fill(), 0.375f);
    ProfileManager::Current().LevelUp();
    Play("expect text levelText Lv.5");
}

TEST_F(HomeTest, AnyNameIsSavedAndStaysOnThePlate) {
    std::string endless;
    for (int i = 0; i < 10'000; ++i) endless += "あ";
    // The names hold markup and format signs, then a control character with broken UTF-8, then ten
    // thousand characters. What is stored may differ from what was typed, but it must replace
    // "You", survive a restart unchanged and fit the label.
    for (const std::string& name : {std::string("<b>{0}{%s\\"), std::string("a\x01\xff\xc3z"), endless}) {
        Arrive(5);
        Play("tap btnRename\nwait 0.5\ntap inputField\ntype " + name + "\ntap confirmButton");
        const std::string stored = ProfileManager::Current().User.Name;
        EXPECT_NE(stored, "You");
        Play("restart\nuntil tappable liveButton");
        const Text& label = *Find("nameText").Get<Text>();
        EXPECT_EQ(label.text(), stored);
        EXPECT_LE(label.textRect().size().x, label.node().size().x);
    }
}

}  // namespace
