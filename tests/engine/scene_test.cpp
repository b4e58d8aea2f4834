/*
 * Follows nodes and components through creation, scene changes, cloning, events, pausing and
 * destruction. Most tests attach a component that appends its node's name and the callback's to
 * one shared string, so a single comparison checks both what happened and in which order. Reading
 * that string empties it, so each check covers only the time since the last one. Nodes also report
 * while the engine is torn down, which is why the fixture ends the engine first.
 */
#include "engine/scene/clone.h"
#include "engine/scene/template.h"
#include "engine/task/after.h"
#include "engine/tween/tween.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

struct Witness : Component {
    // The string belongs to the test and must outlive the component, which still writes to it when
    // destroyed.
    explicit Witness(std::string* story) : story(story) {}
    void Tell(const char* what) { *story += node().name() + '.' + what + ' '; }
    void Created() override { Tell("created"); }
    void Enabled() override { Tell("enabled"); }
    void Started() override { Tell("started"); }
    void Disabled() override { Tell("disabled"); }
    void Destroyed() override { Tell("destroyed"); }
    void AppPaused(bool paused) override { Tell(paused ? "paused" : "resumed"); }

    std::string* story;
};

struct Pointer : Component {
    // The copy at first holds the same references as the original. Relink then turns those that
    // point into the cloned tree towards the copy's own nodes.
    std::unique_ptr<Component> Duplicate() const override { return std::make_unique<Pointer>(*this); }
    void Relink(const CloneMap& map) override { map.Relink(inside, outside); }

    Ref<Node> inside, outside;
};

struct SceneTest : EngineTest {
    // The story is a member here while the engine belongs to the base, so without this reset the
    // string would be gone before the last Destroyed calls write to it.
    ~SceneTest() override { engine.reset(); }
    std::string Story() { return std::exchange(story, ""); }

    std::string story;
};

TEST_F(SceneTest, ASceneIsBuiltWhollyBeforeItComesAliveInTreeOrder) {
    root().AddChild("old").Add<Witness>(&story);
    const Ref<Node> kept = root().AddChild("kept").KeepAcrossScenes();
    scene::Register("Next", [&](Node& next) {
        Node& a = next.AddChild("a");
        next.AddChild("b").Add<Witness>(&story);
        next.AddChild("sleeper").SetActive(false).Add<Witness>(&story);
        // This one is added last, yet a is told before b, because callbacks follow the tree and
        // not the order of adding.
        a.Add<Witness>(&story);
    });
    // The scene registered as Next is found by the file's bare name. It is held back until
    // activation is allowed, so five frames bring no word of it.
    scene::Loading loading = scene::Load("Scenes/Next.scene");
    Frames(5);
    EXPECT_EQ(Story(), "old.created old.enabled old.started ");

    loading.AllowActivation();
    Frames();
    // The old scene ends first. Then each node is created and enabled in turn, and only after all
    // of them does any start.
    EXPECT_EQ(Story(), "old.disabled old.destroyed a.created a.enabled b.created b.enabled a.started b.started ");
    EXPECT_TRUE(kept);
    EXPECT_EQ(loading.progress(), 1);

    root().Find("sleeper").SetActive(true);
    // An inactive node is not even created before it is switched on. Starting waits for a frame,
    // so it is absent here.
    EXPECT_EQ(Story(), "sleeper.created sleeper.enabled ");
}

TEST_F(SceneTest, ARefLastsUntilTheEndOfTheFrameAndNeverFindsAnotherObject) {
    const Ref<Node> parent = root().AddChild("parent");
    const Ref<Witness> witness = parent->AddChild("child").Add<Witness>(&story);
    witness->Destroy();
    // Destroying the parent twice, after its child's component, must still give one disabled and
    // one destroyed.
    parent->Destroy();
    parent->Destroy();
    EXPECT_TRUE(witness);

    Frames();
    // New nodes may take over the places just freed, and an old reference must not lead to them.
    for (int i = 0; i < 5; ++i) root().AddChild("takes a free slot");
    EXPECT_FALSE(parent);
    EXPECT_THROW(witness->node(), std::logic_error);
    EXPECT_EQ(Story(), "child.created child.enabled child.started child.disabled child.destroyed ");
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlacement) {
    Node& from = root().AddChild("from", {1, 2}).SetRotation(30).SetScale(2);
    Node& to = root().AddChild("to", {-3, 1}).SetRotation(-90).SetScale(0.5f).SetSize({4, 4});
    Node& child = from.AddChild("child", {1, 0}).SetAnchors(Anchors::At(1, 1));
    const Vec2 before = child.worldPosition();

    child.SetParent(to);
    EXPECT_NEAR(glm::distance(child.worldPosition(), before), 0, 1e-5);
    EXPECT_EQ(child.worldRotation(), 30);
    // The child's world scale is 2, and under a parent scaled by 0.5 that takes a local scale of
    // 4.
    EXPECT_EQ(child.scale(), Vec2(4));
    // A node cannot be put beneath its own descendant, as that would close a loop in the tree.
    EXPECT_THROW(to.SetParent(child), std::logic_error);
}

TEST_F(SceneTest, AnchorsFollowTheParentsRectangle) {
    Node& parent = root().AddChild("parent").SetSize({200, 100}).SetPivot({0, 0});
    Node& corner = parent.AddChild("corner", {-10, -10}).SetAnchors(Anchors::At(1, 1));
    Node& inset = parent.AddChild("inset").SetAnchors(Anchors::Stretch()).SetSize({-20, -20});
    parent.SetSize({400, 300});
    // The corner hangs 10 inside the parent's top right: 400 - 10 and 300 - 10.
    EXPECT_EQ(corner.localPosition(), Vec2(390, 290));
    // When stretched, the size is added to the parent's, so -20 gives 400 - 20 and 300 - 20,
    // centred at half the parent.
    EXPECT_EQ(inset.size(), Vec2(380, 280));
    EXPECT_EQ(inset.localPosition(), Vec2(200, 150));
}

TEST_F(SceneTest, ACloneRefersToItsOwnParts) {
    const Ref<Node> outsider = root().AddChild("outsider");
    const Template recipe("thing", [&](Node& thing) {
        auto& pointer = thing.Add<Pointer>();
        pointer.inside = thing.AddChild("part", {3, 4}).SetActive(false);
        pointer.outside = outsider;
    });
    // The thing is built from its template and then cloned, so the original part exists too and a
    // reference left unchanged would lead to it.
    Node& copy = Clone(recipe.Instantiate(root()), root());

    const Ref<Pointer> pointer = copy.Get<Pointer>();
    EXPECT_EQ(pointer->inside->parent(), &copy);
    EXPECT_EQ(pointer->inside->localPosition(), Vec2(3, 4));
    EXPECT_FALSE(pointer->inside->active());
    // A reference to something outside the cloned tree keeps its target.
    EXPECT_EQ(pointer->outside, outsider);
}

TEST_F(SceneTest, HandlersMayChangeTheEventThatCallsThem) {
    Event<int> event;
    Node& first = root().AddChild("first");
    Node& second = root().AddChild("second");
    // While it runs, the handler removes itself and the one after it, adds nine more and destroys
    // its owner, then still writes its line.
    event.Subscribe(first, [&](int) {
        event.Unsubscribe(first);
        event.Unsubscribe(second);
        for (int i = 0; i < 9; ++i) event.Subscribe(first, [&](int) { story += "late "; });
        first.Destroy();
        story += "first ";
    });
    event.Subscribe(second, [&](int) { story += "second "; });
    event.Raise(1);
    Frames();
    event.Raise(2);
    // Handlers added during a raise wait for the next one, and by then their owner is gone, so
    // neither raise calls them.
    EXPECT_EQ(Story(), "first ");
}

TEST_F(SceneTest, ASuspendedGameStandsStillWhileTheDeviceGoesOn) {
    root().AddChild("game").Add<Witness>(&story);
    Story();
    engine->SetCovered(true);
    engine->SetPaused(true);
    // Being covered is a second reason to stand still, so lifting the pause resumes nothing, and
    // the game is told of a single pause.
    engine->SetPaused(false);
    scene::DeviceRoot().AddChild("ad").Add<Witness>(&story);
    Wait(1);
    EXPECT_EQ(Story(), "game.paused ad.created ad.enabled ad.started ");
    // Game time has not moved at all, while the calendar has gone on by one second.
    EXPECT_EQ(Time::unscaled(), 0);
    EXPECT_EQ(Calendar::Format(Calendar::Now()), "2027-03-10T09:00:01");
}

TEST_F(SceneTest, ASceneThatIsLeftStandsStillWhileTheRestGoesOn) {
    struct Busy : Component {
        explicit Busy(std::string* story) : story(story) {}
        void Started() override {
            After(this, Seconds(0.5), [this] { Tell("waited"); });
            // The wait and the tween have equal delays, so the story also fixes which of the two
            // is served first within a frame.
            tween::DelayedCall(this, 0.5f, [this] { Tell("tweened"); });
        }
        void Tick() override {
            // Tells of the first tick only, which keeps the story independent of the number of
            // frames.
            if (std::exchange(ticked, true)) return;
            Tell("ticked");
        }
        void Tell(const char* what) { *story += node().name() + '.' + what + ' '; }

        std::string* story;
        bool ticked = false;
    };
    scene::Register("Next", [&](Node& next) { next.AddChild("next").Add<Busy>(&story); });
    root().AddChild("left").Add<Busy>(&story);
    Node& kept = root().AddChild("kept").KeepAcrossScenes();
    Frames();
    EXPECT_EQ(Story(), "left.ticked ");

    // From here the current scene gets no ticks, waits or tweens, so left never reports its two
    // delays. Kept and device nodes carry on.
    scene::Halt();
    kept.Add<Busy>(&story);
    scene::DeviceRoot().AddChild("device").Add<Busy>(&story);
    Wait(1);
    EXPECT_EQ(Story(), "kept.ticked device.ticked kept.tweened device.tweened kept.waited device.waited ");

    scene::Load("Next").AllowActivation();
    Wait(1);
    // Loading still works after the halt, and nothing from left turns up late.
    EXPECT_EQ(Story(), "next.ticked next.tweened next.waited ");
}

TEST_F(SceneTest, AnExceptionIsAFaultAndTheFrameGoesOn) {
    struct Thrower : Component {
        void Started() override { throw std::runtime_error("spilt"); }
    };
    // The thrower starts before the next node does, so the story shows that its exception did not
    // cut the round of starts short.
    root().Add<Thrower>();
    root().AddChild("next").Add<Witness>(&story);
    Frames();
    EXPECT_EQ(log.TakeFaults(), std::vector<std::string>{"spilt"});
    EXPECT_EQ(Story(), "next.created next.enabled next.started ");
}

}  // namespace
