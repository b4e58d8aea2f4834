/*
 * Drives the SDK's start-up, its coroutine sequences, its stop and continue events and its
 * scheduled actions through simulated time. Start-up runs the registered steps and opens a gate
 * that other work can wait for. Much of it is about failure: a step, a subscriber or an action
 * that throws must not hold up the rest.
 */
#include "sdk/actions/action.h"
#include "sdk/lifecycle/generics.h"
#include "sdk/lifecycle/thread_service.h"
#include "sdk/sdk_test.h"
#include "sdk/vantor_main.h"

using namespace engine;
using namespace sdk;
using namespace std::chrono_literals;

namespace {

using SdkLifecycle = SdkTest;

// Yields once before it throws, so the failure comes when the step is resumed and not when it is
// started.
struct FailingStep : IVInit {
    Steps Init() override {
        co_yield nullptr;
        throw VSdkException("broken");
    }
};

// Fails in its constructor, before there is any sequence to run.
struct UnmakeableStep : FailingStep {
    UnmakeableStep() { throw VSdkException("broken"); }
};

struct SlowStep : IVInit {
    Steps Init() override { co_yield Seconds(1); }
};

TEST_F(SdkLifecycle, WithNoHostTheGateOpensOnTheSameFrameInEveryRun) {
    std::vector<std::int64_t> frames;
    for (const std::string day : {"10", "11", "12"}) {
        // Each boot is on a later day and finds what the earlier ones stored, which must not
        // change the frame on which the gate opens.
        Boot("{}", "2027-03-" + day + "T09:00:00");
        frames.push_back(Time::frame());
    }
    EXPECT_EQ(frames, std::vector(3, frames[0]));
    EXPECT_LT(frames[0], 20);
}

TEST_F(SdkLifecycle, StartUpGoesOnPastAFailedStepAndHappensOnce) {
    VGenerics::Register<IVInit, UnmakeableStep, FailingStep, SlowStep>();
    int completions = 0;
    VantorMain::OnInitComplete.Subscribe(root(), [&] { ++completions; });

    VantorMain::Init();
    // Repeated while the first is under way, and again below once it is complete. Neither repeat
    // may announce a second completion.
    VantorMain::Init();
    EXPECT_EQ(*VantorMain::InitState, ExecState::Processing);
    // The slow step needs a full second, so the failure is already on record at 0.9, while
    // start-up still has work left. At 1.3 the gate is open in spite of it.
    Wait(0.9);
    EXPECT_EQ(*VantorMain::InitState, ExecState::Failed);
    Wait(0.4);
    EXPECT_TRUE(VantorMain::InitComplete());
    VantorMain::Init();
    Wait(2);
    EXPECT_EQ(completions, 1);
}

TEST_F(SdkLifecycle, AFailureEndsAPlainSequenceAndReachesTheOneAroundIt) {
    // Has to outlive the sequence, because the coroutine refers back to its step.
    FailingStep step;
    const auto outer = [](Steps inner) -> Steps { co_yield sdk::Sequence(std::move(inner)); };
    sdk::Sequence sequence(outer(step.Init()));
    while (sequence.MoveNext()) continue;
    // The outer sequence ends with a cancel exception of its own, not with the inner one's
    // VSdkException.
    EXPECT_THROW(std::rethrow_exception(sequence.Exception()), SequenceCancelException);
}

TEST_F(SdkLifecycle, ASpellInTheBackgroundIsOneStopAndOneContinue) {
    // A node of this name that is already in the scene is adopted as the instance and moved under
    // the kept root.
    Node& placed = root().AddChild("Vantor");
    EXPECT_EQ(&VGameObj::Instance().node(), &placed);
    EXPECT_EQ(placed.parent(), &scene::KeptRoot());

    std::string heard;
    VGameObj::OnGameStop.Subscribe(placed, [&] { heard += "stop "; });
    // Throws among the other subscribers. The stops and continues are still heard in full.
    VGameObj::OnGameStop.Subscribe(placed, [] { throw VSdkException("swallowed"); });
    VGameObj::OnGameContinue.Subscribe(placed, [&] { heard += "continue "; });
    // Losing focus and being paused overlap here, but only the first is a stop, and only the
    // return of both is a continue. Quitting while stopped adds no further stop.
    engine->SetFocused(false);
    engine->SetPaused(true);
    engine->SetPaused(false);
    engine->SetFocused(true);
    engine->SetPaused(true);
    engine->Quit();
    EXPECT_EQ(heard, "stop continue stop ");
    EXPECT_FALSE(*VGameObj::ApplicationRunning);
}

TEST_F(SdkLifecycle, WorkersHandBackOneActionAFrame) {
    Boot();
    std::string ran;
    std::thread([&] {
        // The thread is joined before a frame has passed, so both actions are waiting by then, and
        // each frame runs one of them.
        for (const char name : {'a', 'b'}) std::make_shared<MainThreadAction>([&ran, name] { ran += name; })->Invoke();
    }).join();
    for (const auto* expected : {"", "a", "ab"}) {
        EXPECT_EQ(ran, expected);
        Frames();
    }
}

TEST_F(SdkLifecycle, ActionsWaitUntilTheyAreReadyAndCanBeCancelled) {
    Launch();
    std::optional<bool> sawGateOpen;
    // Scheduled while the gate is still shut. The flag records whether it was open when the action
    // ran.
    std::make_shared<WaitInit>([&] { sawGateOpen = VantorMain::InitComplete(); })->Schedule();
    const auto cancelled = std::make_shared<WaitInit>([] { ADD_FAILURE() << "It was cancelled"; });
    cancelled->Schedule();
    cancelled->Cancel();

    // The interval counts from the end of a run, and a failure does not end the repetition.
    std::vector<double> starts;
    const auto work = [&] {
        starts.push_back(Time::real());
        // Makes each run last two seconds, so starts lie 2 + 15 = 17 seconds apart. A third would
        // come at 34, after the cancel at about 20.
        Time::Advance(2, true);
        throw VSdkException("broken");
    };
    const auto repeat = std::make_shared<RepeatAction>(work, 15s);
    repeat->Schedule();
    Wait(20);
    repeat->Cancel();
    Wait(20);

    EXPECT_EQ(sawGateOpen, true);
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_LT(starts[0], 0.1);
    EXPECT_NEAR(starts[1] - starts[0], 17, 0.1);
    // The failure stays readable after the repetition has been cancelled.
    EXPECT_TRUE(repeat->Exception());
}

}  // namespace
