/*
 * Checks the main character's animations and the callbacks tied to her states. ChangeState takes a
 * callback for the start and one for the completion; Note makes callbacks that append to story, so
 * its text shows which ran and in what order.
 */
#include <set>

#include "core/character/motion_state_machine.h"
#include "core/flow/game_session.h"
#include "support/core_test.h"

namespace {

struct CharacterTest : CoreTest {
    CharacterTest() {
        Boot();
        GameSession::Current().SetActiveCharacter(true);
        motion = MotionStateMachine::OfMainCharacter();
    }
    std::string Playing() const { return std::string(motion->Animator().skeleton().animationName()); }
    Action Note(const char* what) {
        return [this, what] { story += what; };
    }

    Ref<MotionStateMachine> motion;
    std::string story;
};

TEST_F(CharacterTest, TheRigHasAllHerAnimations) {
    // Relies on sad being the last value and on the values having no gaps.
    for (int key = 0; key <= static_cast<int>(EAnimationSpineType::sad); ++key) {
        EXPECT_GT(motion->Animator().GetAnimationLength(static_cast<EAnimationSpineType>(key)), 0) << key;
    }
    std::set<std::string> bites;
    // The bite is drawn at random. If all six are equally likely, a hundred draws miss one less
    // than once in a million runs.
    for (int i = 0; i < 100; ++i) {
        motion->ChangeState(motion->EatFoodState, false);
        bites.insert(Playing());
    }
    EXPECT_EQ(bites.size(), 6);
}

TEST_F(CharacterTest, ANewerChangeOrSceneDropsTheOlderCompletion) {
    motion->ChangeState(motion->EatFoodState, false, Note("bite "), Note("swallowed "));
    Wait(0.3);
    // Cuts the bite short after 0.3 seconds, so "swallowed" must not appear however long the test
    // waits. The scene change below does the same to the cough.
    motion->ChangeState(motion->IdleState, true);
    Wait(7);
    motion->ChangeState(motion->CoughState, false, Note("cough "), Note("better "));
    Enter();
    Wait(7);
    EXPECT_EQ(story, "bite cough ");
}

TEST_F(CharacterTest, ACompletionCanChainTheNextState) {
    motion->ChangeState(motion->CoughState, false, {},
                        [this] { motion->ChangeState(motion->HappyState, true, {}, Note("cheered ")); });
    motion->Animator().PauseAnimation();
    // Long enough for the cough to end if it weren't paused; its completion, which starts the next
    // state, has to wait too.
    Wait(5);
    EXPECT_EQ(Playing(), "cough");
    motion->Animator().PlayAnimation();
    Wait(10);
    EXPECT_EQ(Playing(), "happy");
    EXPECT_EQ(story, "cheered ");
}

}  // namespace
