/*
 * Checks eases, tweens and sequences by setting them up, letting time pass and reading the node
 * they drive. Tweens run by themselves once made, and the calls that configure them are chained
 * before the next frame. The fixture's counter shows how often callbacks ran, which also reveals
 * those that must not run, such as the completion of a killed tween.
 */
#include <climits>

#include "engine/tween/shortcuts.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

struct TweenTest : EngineTest {
    Ref<Node> node = root().AddChild("node");
    int calls = 0;
    Action count = [this] { ++calls; };
};

TEST(Ease, EveryEaseRunsFromZeroToOneWithoutAJump) {
    // Relies on the eases being numbered without gaps between these two. One added outside the
    // range would not be tried.
    for (int i = static_cast<int>(Ease::InSine); i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const auto ease = static_cast<Ease>(i);
        for (int step = 0; step < 1000; ++step) {
            ASSERT_NEAR(Evaluate(ease, step / 1000.f), Evaluate(ease, (step + 1) / 1000.f), 0.03) << i << ' ' << step;
        }
    }
    EXPECT_GT(Evaluate(*ParseEase("OutBack"), 0.6f), 1);
    // The third number of a key is its slope: halfway, the values give 0.5 and the starting slope
    // adds 0.125 * 2.
    EXPECT_FLOAT_EQ((Curve{{{0, 0, 2}, {1, 1, 0}}}(0.5f)), 0.75f);
}

TEST_F(TweenTest, ReadsItsStartAfterItsDelayAndEasesOut) {
    tween::MoveLocalX(node, 10, 1).SetDelay(0.5f).OnComplete(count);
    node->SetLocalPosition({2, 7});
    Wait(1);
    // The start, 2, is read after the delay. Half a second in, easing out has covered three
    // quarters of the way: 2 + 0.75 * 8 = 8.
    EXPECT_NEAR(node->localPosition().x, 8, 1e-3);
    Wait(0.5);
    EXPECT_EQ(node->localPosition(), Vec2(10, 7));
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, OneOfNoDurationAppliesAtOnceAndOnlyThen) {
    tween::Scale(node, 3, 0).OnComplete(count);
    EXPECT_EQ(node->scale(), Vec2(3));
    node->SetScale(5);
    Frames();
    EXPECT_EQ(node->scale(), Vec2(5));
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, ASequenceKeepsItsTweensFromBeingKilledByTarget) {
    const Sequence sequence = Sequence(node).Append(tween::Scale(node, 2, 1).OnComplete(count)).AppendInterval(1);
    tween::Kill(node);
    // The growing and the interval fill 0 to 2 s. The shrinking then ends at 3 s, the joined move
    // at 4 s, and the callback follows that longer one.
    sequence.Append(tween::Scale(node, 0, 1)).Join(tween::MoveLocalY(node, 4, 2)).AppendCallback(count);
    Wait(1.5);
    EXPECT_EQ(node->scale(), Vec2(2));
    sequence.Pause();
    Wait(5);
    sequence.Play();
    Wait(1.5);
    EXPECT_EQ(node->scale(), Vec2(0));
    EXPECT_EQ(calls, 1);
    Wait(1);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(sequence.active());
}

TEST_F(TweenTest, LoopsRestartOrComeBack) {
    tween::MoveLocalX(node, 4, 1).SetEase(Ease::Linear).SetLoops(Tween::kForever, LoopType::Yoyo);
    tween::MoveLocalY(node, 4, 1).SetEase(Ease::Linear).SetLoops(Tween::kForever);
    Sequence(node).AppendInterval(1).AppendCallback(count).SetLoops(2);
    // A quarter into the fourth pass, the yoyo is on its way back at 3, while the restarting one
    // is at 1.
    Wait(3.25);
    EXPECT_NEAR(node->localPosition().x, 3, 1e-3);
    EXPECT_NEAR(node->localPosition().y, 1, 1e-3);
    EXPECT_EQ(calls, 2);
}

TEST_F(TweenTest, RotationTakesTheShortWayUnlessAskedForFullTurns) {
    Node& other = root().AddChild("other");
    tween::Rotate(node, 350, 1).SetEase(Ease::Linear);
    tween::RotateFullTurns(other, 350, 1).SetEase(Ease::Linear);
    Wait(0.5);
    // From 0 to 350 the short way is 10 degrees backwards, so half of it is -5.
    EXPECT_NEAR(ShortestTurn(node->rotation()), -5, 0.01);
    EXPECT_NEAR(other.rotation(), 175, 0.01);
}

TEST_F(TweenTest, PunchesLeaveTheNodeAtRestEvenWhenKilled) {
    for (int i = 0; i < 5; ++i) {
        // Killing must put the scale back, or each new punch would start from a swollen node and
        // the size would creep up.
        tween::Kill(node);
        tween::PunchScale(node, 0.1f, 0.36f).OnComplete(count);
        Frames(3);
        EXPECT_GT(node->scale().x, 1.05f);
    }
    Wait(1);
    EXPECT_EQ(node->scale(), Vec2(1));
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, DelayedCallsIgnoreTheTimeScaleAndCountersAreExact) {
    int shown = 0;
    Time::SetScale(0);
    tween::DelayedCall(node, 1, [] { Time::SetScale(1); });
    tween::Count(node, 0, INT_MAX - 1, 1, [&](int value) { shown = value; });
    Wait(1);
    EXPECT_EQ(shown, 0);
    Wait(1);
    // A float cannot hold this number and would round it up past the largest int.
    EXPECT_EQ(shown, INT_MAX - 1);
}

TEST_F(TweenTest, ACallbackMayDestroyItsTargetAndKillEverything) {
    Sequence(node)
        .AppendCallback([this] {
            node->Destroy();
            tween::KillAll();
            // Tweens are added while others are being updated, and since their target is
            // destroyed, none may complete.
            for (int i = 0; i < 50; ++i) tween::Scale(node, 2, 0.1f).OnComplete(count);
        })
        .AppendCallback(count);
    Wait(1);
    EXPECT_FALSE(node);
    EXPECT_EQ(calls, 0);
}

}  // namespace
