/*
 * Drives bodies, colliders, triggers, buoyancy, queries and pointer input through whole frames and
 * checks where things end up and which callbacks ran. The fixture's helpers build a cup, pearls
 * and boxes under a chosen parent, and DropPearls fills the list that AllPearlsIn later reads.
 * Callbacks are recorded by a component that can also run a reaction from inside the callback,
 * which is how changes in the middle of a physics step are tried. Expected heights follow from the
 * helpers' sizes, so changing a radius or a thickness there moves the numbers in the tests.
 */
#include "engine/physics/physics.h"

#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/physics/buoyancy.h"
#include "engine/scene/camera.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using Lines = std::vector<std::string>;

struct Witness : Component {
    void CollisionEntered(Collider& other) override { Note("hit " + other.node().name()); }
    void TriggerEntered(Collider& other) override { Note("enter " + other.node().name()); }
    void TriggerExited(Collider& other) override { Note("exit " + other.node().name()); }
    void ColliderPressed() override { Note("press"); }
    void ColliderReleased() override { Note("release"); }

    // The line is stored before the reaction runs, so it is on record even when the reaction
    // disables or destroys the things involved.
    void Note(std::string line) {
        seen.push_back(std::move(line));
        Run(react);
    }

    Lines seen;
    Action react;
};

class PhysicsTest : public EngineTest {
protected:
    // An open polyline, 2.4 wide at the rim and 1.8 at the base, with nothing across the top. Its
    // 0.08 thickness lies half on each side of the line, which the resting heights in the tests
    // include.
    static Node& Cup(Node& parent) {
        Node& cup = parent.AddChild("cup");
        cup.Add<PolylineCollider>(std::vector<Vec2>{{-1.2f, 2}, {-0.9f, -2}, {0.9f, -2}, {1.2f, 2}}, 0.08f);
        return cup;
    }

    static Node& Pearl(Node& parent, Vec2 at, float density = 1) {
        Node& pearl = parent.AddChild("pearl", at);
        pearl.Add<Body>();
        pearl.Add<CircleCollider>(0.16f, Collider::Options{.density = density});
        return pearl;
    }

    static Node& Box(const char* name, Vec2 at, Vec2 size = Vec2(1), bool trigger = false) {
        Node& box = root().AddChild(name, at);
        box.Add<BoxCollider>(size, Collider::Options{.trigger = trigger});
        return box;
    }

    // The trigger box spans the cup's full height and its width at the rim, and marks the region
    // in which the buoyancy works.
    static Buoyancy& Fill(Node& cup, float level) {
        cup.Add<BoxCollider>(Vec2(2.4f, 4), Collider::Options{.trigger = true});
        return cup.Add<Buoyancy>(Buoyancy::Options{.surfaceLevel = level});
    }

    // Positions are relative to the parent and lie within 0.5 of the middle, well inside the rim
    // at 1.2. The wait lets the pearls fall and settle before a test goes on.
    void DropPearls(Node& parent) {
        for (int i = 0; i < 12; ++i)
            pearls.push_back(Pearl(parent, {Random::Float(-0.5f, 0.5f), Random::Float(2.5f, 3.5f)}));
        Wait(3);
    }

    // Each pearl is taken into the cup's own space first, so the test holds however the cup is
    // moved or turned. The rectangle is the cup's bounding box, and only a pearl's centre counts.
    bool AllPearlsIn(const Node& cup) const {
        return std::ranges::all_of(pearls, [&](const Ref<Node>& pearl) {
            return Rect{{-1.2f, -2}, {1.2f, 2}}.Contains(cup.worldMatrix().Inverse() * pearl->worldPosition());
        });
    }

    std::vector<Ref<Node>> pearls;
};

TEST_F(PhysicsTest, PearlsStayInACupThatIsShakenAndPutElsewhere) {
    Node& drink = root().AddChild("drink");
    Node& cup = Cup(drink);
    Buoyancy& tea = Fill(cup, 0);
    DropPearls(drink.AddChild("holder"));

    // Level -3 lies below the base at -2, so the first round shakes the pearls without tea around
    // them, and the second with the cup half full.
    for (const float level : {-3.f, 0.f}) {
        tea.SetSurfaceLevel(level);
        for (int swing = 0; swing < 12; ++swing) {
            tween::Rotate(drink, swing % 2 ? 30 : -30, 0.1f);
            // The pause grows from 6 to 17 frames, so the swings turn back at differing moments.
            // Checking in each frame catches a pearl that leaves only briefly.
            for (int frame = 0; frame < 6 + swing; ++frame) {
                Frames();
                ASSERT_TRUE(AllPearlsIn(cup)) << "swing " << swing;
            }
        }
    }
    // The pearls hang under the same drink node as the cup, so this jump has to carry them along
    // with it.
    drink.SetRotation(0).SetLocalPosition({4, 3});
    Wait(1);
    EXPECT_TRUE(AllPearlsIn(cup));
}

TEST_F(PhysicsTest, ATweenedCupPushesLoosePearlsAlongButOneThatJumpsFlingsNone) {
    Node& cup = Cup(root());
    DropPearls(root());
    tween::MoveLocal(cup, {3, 1}, 0.8f);
    Wait(3);
    ASSERT_TRUE(AllPearlsIn(cup));

    // The cup leaps 6 units at once. Were that taken for motion, the walls would hit the pearls at
    // enormous speed, whereas the tween above is meant to push them.
    cup.SetLocalPosition({-3, 1});
    Frames(2);
    for (const auto& pearl : pearls) EXPECT_LT(glm::length(pearl->Get<Body>()->velocity()), 1);
}

TEST_F(PhysicsTest, LightThingsFloatAtTheSurfaceAndHeavyOnesSink) {
    Buoyancy& tea = Fill(Cup(root()), -1);
    const Node& light = Pearl(root(), {-0.4f, 3});
    const Node& heavy = Pearl(root(), {0.4f, 3}, 4);
    for (const float level : {-1.f, 1.f}) {
        tea.SetSurfaceLevel(level);
        Wait(5);
        EXPECT_NEAR(light.worldPosition().y, level, 0.03f);
        // A pearl on the base rests at -2 + 0.04 + 0.16 = -1.8, half the wall's thickness plus its
        // radius, whatever the level of the tea.
        EXPECT_NEAR(heavy.worldPosition().y, -1.8f, 0.03f);
    }
}

TEST_F(PhysicsTest, ALidPopsInFromNothingFallsAndIsHeldWhereItLands) {
    Cup(root());
    // At 2.6 the lid is wider than the rim, so it comes to rest on top instead of dropping in.
    Node& lid = Box("lid", {0, 4}, {2.6f, 0.2f}).SetScale(0);
    Body& body = lid.Add<Body>(Body::Options{.type = Body::Type::Static});
    Witness& witness = lid.Add<Witness>();
    // Type and collider are changed from inside the collision callback. With the collider off no
    // second hit can be reported, so exactly one line is expected.
    witness.react = [&] {
        body.SetType(Body::Type::Static);
        lid.Get<Collider>()->SetEnabled(false);
    };
    tween::Scale(lid, Vec2(1), 0.4f);
    Wait(0.5);
    EXPECT_EQ(lid.worldPosition(), Vec2(0, 4));

    body.SetType(Body::Type::Dynamic);
    Wait(2);
    EXPECT_EQ(witness.seen, Lines{"hit cup"});
    // The rim at 2, half the wall's thickness and half the lid's height give 2 + 0.04 + 0.1 =
    // 2.14.
    EXPECT_NEAR(lid.worldPosition().y, 2.14f, 0.03f);
}

TEST_F(PhysicsTest, ABodyObeysItsNodeItsLayerAndItsSwitch) {
    constexpr Layer kGhost("Ghost");
    Physics::IgnoreCollisions(kGhost, kDefaultLayer);
    Box("floor", {0, -1}, {20, 1});
    Node& ghost = Pearl(root(), {-2, 0}).SetLayer(kGhost);
    Node& frozen = Pearl(root(), {2, 0});
    frozen.Get<Body>()->SetSimulated(false);
    Node& moved = Pearl(root(), {0, 0});
    Frames(3);
    // The body has already been simulated for three frames, so it must take over the new place of
    // its node instead of writing the old one back.
    moved.SetLocalPosition({5, 1});
    Wait(1.5);

    EXPECT_LT(ghost.worldPosition().y, -5);
    EXPECT_EQ(frozen.worldPosition(), Vec2(2, 0));
    // A body that is not simulated also takes its collider out of the queries.
    EXPECT_FALSE(Physics::OverlapPoint({2, 0}));
    // The floor's top is at -1 + 0.5 = -0.5, and the pearl's radius of 0.16 puts its centre at
    // -0.34.
    EXPECT_LT(glm::distance(moved.worldPosition(), Vec2(5, -0.34f)), 0.02f);
}

TEST_F(PhysicsTest, ACollisionCallbackMayDestroyEverythingInvolved) {
    const Ref<Node> floor = Box("floor", {0, -1}, {20, 1});
    for (const float x : {-1.f, 1.f}) {
        Node& pearl = Pearl(root(), {x, 0});
        pearls.push_back(pearl);
        // The reaction destroys the floor, both pearls and the body being reported, then adds a
        // new pearl. Destroyed objects last until the end of the frame, so the pearl can still be
        // asked for its body.
        pearl.Add<Witness>().react = [&] {
            floor->SetActive(false).Destroy();
            for (const auto& each : pearls) each->Destroy();
            pearl.Get<Body>()->Destroy();
            Pearl(root(), {0, 5});
        };
    }
    Wait(1);
    EXPECT_FALSE(floor || pearls[0] || pearls[1]);
    // Each reaction adds one pearl, so a count of 1 also shows that the second pearl's callback
    // did not run after the first had destroyed it.
    EXPECT_EQ(Physics::Colliders().size(), 1u);
}

TEST_F(PhysicsTest, TriggersNeedNoBodyAndEndWhenEitherSideGoes) {
    Node& mouth = Box("mouth", {0, 0});
    Node& spoon = Box("spoon", {3, 0}, Vec2(1), true);
    const Lines& seen = spoon.Add<Witness>().seen;
    // At 0.5 the boxes overlap and the spoon enters, at 0 it is still inside and nothing is told,
    // at 3 it exits, and the last 0 brings it in again.
    for (const float x : {0.5f, 0.f, 3.f, 0.f}) {
        spoon.SetLocalPosition({x, 0});
        Frames(2);
    }
    // Switching off and on within one frame still has to give an exit followed by a new enter.
    spoon.SetActive(false).SetActive(true);
    Frames();
    mouth.Destroy();
    Frames();
    EXPECT_EQ(seen, (Lines{"enter mouth", "exit mouth", "enter mouth", "exit mouth", "enter mouth", "exit mouth"}));
}

TEST_F(PhysicsTest, QueriesSeeCollidersWhereTheirNodesAreNow) {
    constexpr Layer kFar("Far");
    // No frame runs before the queries, so they must read the nodes directly. Moved to 3 with a
    // mirrored scale of 2, the box covers x from 2 to 4.
    Box("near", {0, 0}).SetLocalPosition({3, 0}).SetScale({-2, 2});
    Box("far", {5000, 0}).SetLayer(kFar);
    Cup(root()).SetLocalPosition({0, 10});
    const auto name = [](const Ref<Collider>& hit) { return hit ? hit->node().name() : "nothing"; };

    // The second argument is a direction: one of length 0.01 still reaches the box 2 units away.
    EXPECT_EQ(name(Physics::Raycast({0, 0}, {0.01f, 0})), "near");
    EXPECT_EQ(name(Physics::Raycast({0, 0}, {1, 0}, kFar)), "far");
    EXPECT_EQ(name(Physics::Raycast({3.9f, 0}, {1, 0})), "near");
    // A zero direction finds only what contains the starting point, and 3.9 is inside the box
    // while 0 in the next case is not.
    EXPECT_EQ(name(Physics::Raycast({3.9f, 0}, {0, 0})), "near");
    EXPECT_EQ(name(Physics::Raycast({0, 0}, {0, 0})), "nothing");
    EXPECT_EQ(name(Physics::Raycast({0, 0}, {-1, 0})), "nothing");
    // The point lies in the hollow of the cup, and a polyline is only its walls.
    EXPECT_EQ(name(Physics::OverlapPoint({0, 10})), "nothing");
    for (const auto& collider : Physics::Colliders())
        EXPECT_EQ(Physics::OverlapPoint(collider->InnerPoint()), collider);
}

TEST_F(PhysicsTest, TheReleaseGoesToWhatWasPressed) {
    const Lines& seen = Box("dish", {1, 1}).Add<Witness>().seen;
    const auto drag = [this](Vec2 from, Vec2 to) {
        Input::Push({InputEvent::Kind::Press, Camera::WorldToScreen(from)});
        Input::Push({InputEvent::Kind::Release, Camera::WorldToScreen(to)});
        Frames(3);
    };
    drag({1, 1}, {-1, -1});
    // This press starts on empty ground, so letting go over the dish must tell it nothing.
    drag({-1, -1}, {1, 1});
    EXPECT_EQ(seen, (Lines{"press", "release"}));

    Node& screen = AddCanvas(root(), "screen", 0);
    screen.AddChild("cover")
        .SetSize(kCanvasSize)
        .Add<Image>(Image::Options{.sprite = Sprite::White(), .takesPresses = true});
    Frames();
    drag({1, 1}, {1, 1});
    // The cover takes the press, so the dish behind it adds no line to the two it has.
    EXPECT_EQ(seen.size(), 2u);
}

}  // namespace
}  // namespace engine
