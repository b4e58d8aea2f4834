/*
 * Checks how shared objects are found and used again: singletons, services looked up level by
 * level, and pools. The tests build small scenes, move time on with Wait and Frames, and compare
 * addresses or node references to tell a reused object from a new one. Boot comes first where a
 * test relies on the game's own managers.
 */
#include "core/flow/game_session.h"
#include "core/pool/pool_manager.h"
#include "core/pool/small_pools.h"
#include "core/services/service_locator.h"
#include "support/core_test.h"

namespace {

struct Counter : MonoSingleton<Counter> {
    void Initiate() override { ++setUps; }
    int setUps = 0;
};

using ServicesTest = CoreTest;

TEST_F(ServicesTest, ASingletonIsFoundOrMadeAndGoesWithItsScene) {
    Boot();
    Enter([](Node& root, auto&) { root.AddChild("counter").Add<Counter>(); });
    EXPECT_EQ(Counter::Instance().setUps, 1);
    Enter();
    EXPECT_TRUE(Counter::Instance().node().name().starts_with("Temp Instance of "));
    // setUps belongs to the object, so a new Counter starts at 0: the 2 means that Initiate ran
    // twice on this one.
    EXPECT_EQ(Counter::Instance().setUps, 2);
}

TEST_F(ServicesTest, ALookupClimbsFromANodeToItsSceneToTheGlobalRegistry) {
    Boot();
    auto& outer = root().AddChild("outer").Add<ServiceLocator>();
    auto& inner = outer.node().AddChild("inner").Add<ServiceLocator>();
    auto& first = root().Add<Item>();
    auto& second = root().Add<Item>();
    // Both go in under the same type, and the later replaces the earlier.
    outer.Register<Item>(first).Register<Item>(second);

    EXPECT_EQ(&inner.Get<Item>(), &second);
    EXPECT_EQ(&inner.Get<IUIManager>(), &UIManager::Instance());
    EXPECT_EQ(&inner.Get<GameSession>(), &GameSession::Current());
    // A service is found only under the type it was registered as, so the concrete class finds
    // nothing where its interface does.
    EXPECT_FALSE(inner.TryGet<UIManager>());
    EXPECT_FALSE(ServiceLocator::Global().TryGet<IUIManager>());
    // The climb only goes up: starting at the scene, it passes by the Item held by outer.
    EXPECT_THROW(ServiceLocator::ForSceneOf(inner).Get<Item>(), std::invalid_argument);

    root().AddChild("rival").Add<ServiceLocatorGlobal>();
    EXPECT_TRUE(log.Logged("Another ServiceLocator is already configured as global"));
}

TEST_F(ServicesTest, AGlobalRegistryIsMadeOnDemandAndKept) {
    const Ref<ServiceLocator> global = ServiceLocator::Global();
    EXPECT_EQ(global->node().name(), "ServiceLocator [Global]");
    EXPECT_TRUE(global->node().IsInside(scene::KeptRoot()));
    EXPECT_EQ(&ServiceLocator::ForSceneOf(root().Add<Item>()), global.get());
}

TEST_F(ServicesTest, PooledThingsAreUsedAgainAndStraysAreDestroyed) {
    Boot();
    const Template spark("spark", [](Node& node) { node.Add<AutoDespawn>(); });
    PoolManager& pools = PoolManager::Instance();
    const Ref<Node> first = pools.SpawnObject(spark);
    // Made without the pool, so AutoDespawn destroys it, while the pooled node is merely
    // deactivated and can be handed out again.
    const Ref<Node> stray = spark.Instantiate(root());
    // Despawning must go on while game time stands still.
    Time::SetScale(0);
    Wait(0.25);
    EXPECT_FALSE(stray);
    EXPECT_FALSE(first->active());
    EXPECT_EQ(pools.SpawnObject(spark), first);
    Wait(0.25);
    EXPECT_FALSE(first->active());

    EXPECT_FALSE(pools.SpawnObject(PoolType::FireWork));
    EXPECT_TRUE(log.Logged("Missing Prefab of FireWork!!!"));
}

TEST_F(ServicesTest, TheSmallPoolsReuseTheirItems) {
    struct Polling : PoolPolling<Item> {
        using PoolPolling::PoolPolling;
        bool IsActive(Item& item) override { return item.enabled(); }
    };
    const Template prefab("item", [](Node& node) { node.Add<Item>(); });
    Polling polling(prefab);
    Item& first = polling.Get();
    first.SetEnabled(false);
    // An item just disabled is not handed out again at once, but only after the frames run below.
    EXPECT_NE(&polling.Get(), &first);

    auto& spawner = root().AddChild("spawner").Add<ItemSpawner>();
    spawner._itemPrefab = prefab;
    // Before its first frame the spawner cannot give anything.
    EXPECT_THROW(spawner.Get(), std::logic_error);
    Frames();
    EXPECT_EQ(&polling.Get(), &first);
    const auto nodes = root().children().size();
    EXPECT_TRUE(spawner.Get()->node().active());
    EXPECT_EQ(root().children().size(), nodes);
}

}  // namespace
