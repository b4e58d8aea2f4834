/*
 * Checks when coroutines owned by a component resume and what ends them: their clock,
 * deactivation, a killed tween, the owner's destruction or an exception. The coroutines of one
 * component count their finished steps in a shared field, which the tests compare after stepping
 * the engine.
 */
#include "engine/tween/shortcuts.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

struct Cook : Component {
    Task Boil() {
        co_await Seconds(1);
        ++done;
    }
    Routine Stir() {
        co_await RealSeconds(1);
        ++done;
    }
    Task Meal() {
        co_await Boil();
        co_await tween::Scale(node(), 2, 100);
        ++done;
    }
    Task Quit(std::shared_ptr<int> token) {
        co_await NextFrame();
        node().Destroy();
        // The node is already destroyed, but the task still runs up to the end of this frame. The
        // await after that never returns.
        co_await EndOfFrame();
        ++*token;
        co_await NextFrame();
        ++*token;
    }
    Task Burn() {
        co_await NextFrame();
        throw std::runtime_error("burnt");
    }

    int done = 0;
};

struct TaskTest : EngineTest {
    Ref<Cook> cook = root().AddChild("cook").Add<Cook>();
};

TEST_F(TaskTest, WaitsEndOnTheirFrameAndOnTheirOwnClock) {
    Time::SetScale(0.5f);
    cook->Boil();
    cook->Stir();
    // Frames add up over the rows: the real second ends at frame 60, the scaled one, at half
    // speed, at frame 120.
    for (const auto& [frames, done] : {std::pair{59, 0}, {1, 1}, {59, 1}, {1, 2}}) {
        Frames(frames);
        EXPECT_EQ(cook->done, done);
    }
}

TEST_F(TaskTest, DeactivationEndsARoutineButNotATask) {
    const Task task = cook->Boil();
    const Routine routine = cook->Stir();
    cook->node().SetActive(false).SetActive(true);
    EXPECT_TRUE(task.running());
    EXPECT_FALSE(routine.running());
    Wait(2);
    EXPECT_EQ(cook->done, 1);
}

TEST_F(TaskTest, ATaskResumesWhenTheTweenItAwaitsIsKilled) {
    cook->Meal();
    Wait(2);
    EXPECT_EQ(cook->done, 1);
    tween::Kill(cook->node());
    Frames();
    EXPECT_EQ(cook->done, 2);
}

TEST_F(TaskTest, ATaskMayDestroyItsOwnerAndIsFreedWithIt) {
    const auto token = std::make_shared<int>(0);
    cook->Quit(token);
    Frames(3);
    EXPECT_EQ(*token, 1);
    // The coroutine holds its own copy of the token, so a count of one proves that its frame was
    // freed.
    EXPECT_EQ(token.use_count(), 1);
}

TEST_F(TaskTest, AnExceptionEndsTheTaskAsAFault) {
    const Task task = cook->Burn();
    Frames(2);
    EXPECT_FALSE(task.running());
    EXPECT_EQ(log.TakeFaults(), std::vector<std::string>{"burnt"});
}

}  // namespace
