/*
 * Checks that pools hand back what was returned to them, in a fresh state, and let go of what they
 * should not keep. The first test uses plain integers to follow creation and destruction, and the
 * others spawn node clones from templates into a scene. Clones are told apart by address, so the
 * tests compare pointers to see whether one was reused.
 */
#include "engine/pool/node_pool.h"
#include "engine/pool/object_pool.h"
#include "support/engine_test.h"

namespace engine {
namespace {

TEST(ObjectPoolTest, ReusesWhatWasReturnedUpToItsLimitAndRefusesItTwice) {
    int made = 0;
    std::vector<int> destroyed;
    // Both callbacks refer to the locals above, which must therefore outlive the pool. With one
    // idle place, returning 1 keeps it and returning 2 destroys it, so the next takes give 1 and
    // then a newly made 3.
    ObjectPool<int> pool(
        {.create = [&] { return ++made; }, .onDestroy = [&](int item) { destroyed.push_back(item); }, .maxIdle = 1});
    const int first = pool.Take();
    const int second = pool.Take();
    pool.Return(first);
    EXPECT_THROW(pool.Return(first), std::logic_error);
    pool.Return(second);
    EXPECT_EQ(destroyed, std::vector{second});
    EXPECT_EQ(pool.Take(), first);
    EXPECT_EQ(pool.Take(), 3);
}

struct Newcomer : Component {
    // Records the place at the moment of enabling, which shows whether a clone was positioned
    // before it came alive.
    void Enabled() override { arrivedAt = node().worldPosition(); }
    Vec2 arrivedAt{0};
};

constexpr Layer kCupLayer("Cup");

class NodePoolTest : public EngineTest {
protected:
    // Each call builds a separate template, and the pool does not treat two of them as the same
    // even though both are named cup.
    static Template Cup() {
        return {"cup", [](Node& cup) {
                    cup.SetScale(2).Add<Newcomer>();
                    cup.AddChild("wall").SetLayer(kCupLayer);
                }};
    }

    // The pool hangs under the kept root so that it outlives the scene change below.
    NodePool& pool = scene::KeptRoot().AddChild("pool").Add<NodePool>();
};

TEST_F(NodePoolTest, ACloneComesBackPlacedAndAsItsTemplateMadeIt) {
    const Template cup = Cup();
    Node& first = pool.Spawn(cup, {1, 2}, 0, root());
    EXPECT_EQ(first.Get<Newcomer>()->arrivedAt, Vec2(1, 2));
    first.SetScale(0).SetLayerOfTree(kUiLayer);
    pool.TakeAllBack();
    EXPECT_FALSE(pool.HasSpawned(first) || first.active());
    EXPECT_NE(&pool.Spawn(Cup()), &first);

    // The holder's offset of {1, 1} shows that the position is given in world space: the clone
    // arrives at {3, 4}, not {4, 5}.
    Node& again = pool.Spawn(cup, {3, 4}, 45, root().AddChild("holder", {1, 1}));
    EXPECT_EQ(&again, &first);
    EXPECT_TRUE(pool.HasSpawned(again));
    EXPECT_EQ(again.Get<Newcomer>()->arrivedAt, Vec2(3, 4));
    EXPECT_EQ(again.scale(), Vec2(2));
    EXPECT_EQ(again.layer(), kDefaultLayer);
    EXPECT_EQ(again.Find("wall").layer(), kCupLayer);
    EXPECT_NE(&pool.Spawn(cup), &first);
}

TEST_F(NodePoolTest, NothingOfAnOldSceneIsKeptButWhatIsStillInUse) {
    const Node& trophy = pool.Spawn(Cup()).KeepAcrossScenes();
    const auto captured = std::make_shared<int>();
    {
        // The lambda holds a share of captured, so the count falls back to 1 only once no copy of
        // this template is left, whether for the idle clone or the spawned one.
        const Template passing("passing", [captured](Node&) {});
        pool.Spawn(passing);
        pool.TakeBack(pool.Spawn(passing));
    }
    scene::Register("next", [](Node&) {});
    scene::Load("next").AllowActivation();
    Frames(2);

    EXPECT_TRUE(pool.node().children().empty());
    EXPECT_EQ(captured.use_count(), 1);
    EXPECT_TRUE(pool.HasSpawned(trophy));
}

}  // namespace
}  // namespace engine
