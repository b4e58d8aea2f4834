#include <malloc.h>

#include "support/game_test.h"

namespace {

using namespace engine;

std::size_t CountEntities(const Node& node) {
    std::size_t count = 1 + node.components().size();
    for (const auto& child : node.children()) count += CountEntities(*child);
    return count;
}

struct MemoryTest : GameTest {
    struct Use {
        std::size_t entities;
        /// Always 0 under a sanitizer, which has a heap of its own.
        std::size_t heap;
    };

    /// From home to home.
    Use PlayRun() {
        int& framesPerLook = driver.phone().settings().framesPerLook;
        framesPerLook = 1;  // The seed has to come at the right moment.
        Play("include steps/await_order.play\nseed 1");
        framesPerLook = 30;
        Play(R"(include steps/three_courses.play
                tap CompletedPopup/rewardButton
                wait 4
                tap 540 20  # Past the level-up, if there is one.
                until scene Home
                until tappable HomeScreen/liveButton
                events)");
        for (const char* kind : {"sound", "haptic", "analytics"}) events.Take(kind);
        return {CountEntities(scene::KeptRoot()) + CountEntities(scene::Root()), mallinfo2().uordblks};
    }
};

TEST_F(MemoryTest, TheTwentiethRunLeavesNoMoreBehindThanTheSecond) {
    Play(R"(record DataUser {"IsRateUs": true}
            pref profile_data {"Level": 4}
            include steps/to_open_home.play)");
    PlayRun();
    const Use second = PlayRun();
    Use last{};
    for (int run = 3; run <= 20; ++run) last = PlayRun();

    // Room for the test's own record of the log, and for a sound channel or two if more were once needed together.
    EXPECT_LE(last.entities, second.entities + 6);
    EXPECT_LE(last.heap, second.heap + 400'000);
}

}  // namespace
