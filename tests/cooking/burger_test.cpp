// The burger kitchen, and through it the strip and the pipeline that it shares with the bubble tea.
#include <algorithm>
#include <set>

#include "ads/ironsource_ads_manager.h"
#include "cooking/burger/burger_controller.h"
#include "cooking/order/in_game_mission.h"
#include "core/flow/game_session.h"
#include "core/flow/scene_loader.h"
#include "core/money/money_manager.h"
#include "core/save/data_user.h"
#include "engine/base/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/button.h"
#include "scenes/burger/burger_dish.h"
#include "support/game_test.h"

namespace {

using namespace BurgerGame;
using Names = std::vector<std::string>;

// Enter starts the game from a given save and opens the kitchen. After that the tests mostly act
// through the screen: Tap waits until a press would get through, while Click calls the button's
// handler directly to try presses that the screen would refuse. Stack reads the result from the
// burger itself.
class BurgerKitchen : public GameTest {
protected:
    void Enter(const std::string& save = "") {
        // The save is written before the wait for Home, so that the game starts with it. The ads
        // are set to have nothing to show.
        Play(R"(services {"consent": "granted", "fill": false})" + ('\n' + save) + "\nuntil scene Home");
        SceneLoader::Current().FadeIn(GameConfig::BurgerGameScene);
        Play("until scene BurgerGame\nuntil shown " + Tile(0));
    }

    static std::string Tile(int index) { return fmt::format("itemPanel/ItemUI[{}]/button", index); }
    void Tap(const std::string& what) { Play(fmt::format("until tappable {0}\ntap {0}", what)); }
    /// As a finger would that the hit test let through.
    void Click(const std::string& button) { Find(button).Get<Button>()->onClick.Raise(); }
    bool CanPress(int tile) { return Find(Tile(tile)).Get<Button>()->interactable(); }

    void Next() {
        Tap("btnNextStep");
        // Lets the strip change, so that the next Tile(0) belongs to the new step.
        Wait(1.1);
    }

    void SkipTo(scenes::BurgerLayer layer) {
        // Picks the first tile of every step before the layer and leaves the layer itself
        // untouched.
        while (controller().CurrentStep() < static_cast<int>(layer)) {
            Tap(Tile(0));
            Next();
        }
    }

    static BurgerController& controller() { return BurgerController::Instance(); }

    static Names Stack(const Burger& burger = controller().BurgerHolder()) {
        Names sprites;
        // In child order, which is from the bottom up. Layers without a sprite of their own, such
        // as the sauce, which is a skeleton, are not listed.
        for (const auto& child : burger.node().children()) {
            if (const auto layer = child->Get<SpriteRenderer>()) sprites.emplace_back(layer->sprite().name());
        }
        return sprites;
    }
};

TEST_F(BurgerKitchen, CatalogueLinesUpWithOrdersAndLevels) {
    Enter();
    std::set<int> ids, levels;
    for (const auto& list : controller().catalogue().ItemAssets) {
        ASSERT_GE(list->DataList.size(), 5u);
        for (int i = 0; const BaseItemData& row : list->DataList) {
            // Exactly the first three rows are free; a fourth free one fails as well.
            EXPECT_EQ(row.UnlockType == EUnlockType::Unlocked, i++ < 3) << row.ID;
            EXPECT_TRUE(ids.insert(row.ID).second) << row.ID;
            if (row.UnlockType == EUnlockType::Level) levels.insert(row.LevelCost);
        }
    }
    EXPECT_EQ(controller().catalogue().ItemAssets.size(), controller()._stepList.size());
    EXPECT_EQ(controller().currentList().GetDataByIndex(0).ID, 0);
    EXPECT_EQ(levels, (std::set{3, 5, 7, 9}));
}

TEST_F(BurgerKitchen, ARecordFromAShorterCatalogueIsExtended) {
    // The record knows only the first of seven lists. The others must be added with their free
    // items, whose IDs are ten times the step plus the row: 60, 61 and 62 for step 6.
    Enter(R"(record BurgerGame.DataBurger {"DataUnlockedList": [{"ID": 0, "UnlockedItems": [3]}]})");
    const auto& entries = DataManager::Instance().GetData<DataBurger>()->DataSave.DataUnlockedList;
    ASSERT_EQ(entries.size(), 7u);
    EXPECT_EQ(entries[6].UnlockedItems, (std::vector{60, 61, 62}));
    EXPECT_TRUE(CanPress(3)) << "owned, though the player has no money";
    EXPECT_TRUE(CanPress(0)) << "free, though it is not stored";
}

TEST_F(BurgerKitchen, LaysTheFirstBunUnlessThePlayerIsQuicker) {
    Enter();
    // The bun comes by itself between 1.4 and 1.6 seconds after the entry.
    Wait(1.4);
    EXPECT_EQ(Stack(), Names{});
    Wait(0.2);
    EXPECT_EQ(Stack(), Names{"burger/bottom_bun/sesame"});

    Enter();
    Click(Tile(1));
    // Long enough for the automatic bun, which must not come on top of the chosen one.
    Wait(2);
    EXPECT_EQ(Stack(), Names{"burger/bottom_bun/pretzel"});
}

TEST_F(BurgerKitchen, BuysOnceAndKeepsWhatWasBought) {
    // One short of the price of 500. With 101 more there are 600, and 100 must remain, which also
    // shows that it was paid once.
    Enter(R"(record DataUser {"Money": 499})");
    EXPECT_FALSE(CanPress(3));
    MoneyManager::Instance().UpdateMoney(101);
    Tap(Tile(3));
    Play("expect text txtPrice 500\nwait 0.4\ntap btnBuy\nexpect untappable btnBuy\nuntil gone PopupBuyConfirm");
    EXPECT_EQ(DataUser::Current().GetMoney(), 100);
    EXPECT_EQ(DailyMissionManager::Current().User.GetProgressOfMission(DailyMission::kBuyWithMoney), 1);
    EXPECT_EQ(Stack(), Names{"burger/bottom_bun/berry"});
    EXPECT_TRUE(CanPress(3));
    Play("expect record BurgerGame.DataBurger DataUnlockedList/0/UnlockedItems [0,1,2,3]");
}

TEST_F(BurgerKitchen, DaysAndLevelsUnlockByThemselves) {
    Enter();
    SkipTo(scenes::BurgerLayer::Vegetable);
    EXPECT_FALSE(CanPress(3));
    EXPECT_FALSE(CanPress(4));
    // The restart passes one day and 100 seconds, enough for the item with one day left.
    Play("expect text ItemUI[3]/dayText \"1d left\"\nexpect text ItemUI[4]/txtLevelCost \"Lv. 5\"\nrestart 86500");

    Enter(R"(pref profile_data {"Level": 5})");
    SkipTo(scenes::BurgerLayer::Vegetable);
    EXPECT_TRUE(CanPress(3));
    EXPECT_TRUE(CanPress(4));
}

TEST_F(BurgerKitchen, ALeavingStripTakesNoPickButALateRewardIsKept) {
    Enter();
    SkipTo(scenes::BurgerLayer::Meat);
    Tap(Tile(3));
    Wait(1);
    // Item 13 is row 3 of step 1, the tile just tapped.
    EXPECT_FALSE(controller().HasUnlockedItem(13)) << "there was no ad";

    Tap(Tile(1));
    Tap("btnNextStep");
    Play("expect untappable " + Tile(2));
    // From here on the reward is granted without an ad. It arrives while the strip is leaving, so
    // the item is unlocked but the burger keeps the chicken.
    IronsourceAdsManager::instance->isDebug = true;
    Click(Tile(3));
    Wait(0.3);
    EXPECT_TRUE(controller().HasUnlockedItem(13));
    EXPECT_EQ(Stack().back(), "burger/meat/chicken");
}

TEST_F(BurgerKitchen, PagesEndWithTheLastItemAtTheEdge) {
    Enter();
    auto& strip = *Find("itemPanel").Get<ItemPanel>();
    const auto& pager = *strip._scrollTarget;
    // Ten equal items with four to a page: the pages begin at 0 and 4, and the last at 10 - 4 = 6
    // instead of 8, so it ends with the last item. Going back by four leads to 2 and then stops at
    // 0.
    strip.CreateItemUIList(std::vector(10, controller().currentList().GetDataByIndex(0)));
    for (const auto& [arrow, index] : {std::pair{"btnRight", 4}, {"btnRight", 6}, {"btnLeft", 2}, {"btnLeft", 0}}) {
        Tap(arrow);
        strip.NextItem();  // Ignored while the page moves.
        Wait(0.6);
        EXPECT_EQ(pager.TargetIndex(), index);
        EXPECT_FLOAT_EQ(pager.content->anchoredPosition().x, -pager.unit * index);
        EXPECT_EQ(strip._arrowButtons->_btnLeft->node().active(), index > 0);
        EXPECT_EQ(strip._arrowButtons->_btnRight->node().active(), index < 6);
    }

    // Scrolls away first, since a new list has to begin at its first item again.
    Tap("btnRight");
    Next();
    EXPECT_EQ(pager.content->children().size(), 5u);
    EXPECT_EQ(pager.content->anchoredPosition().x, 0);
}

TEST_F(BurgerKitchen, NextWaitsForTheSqueeze) {
    Enter();
    SkipTo(scenes::BurgerLayer::Sauce);
    Play("wait 3\nexpect gone btnNextStep");
    for (const auto& [tile, skin] : {std::pair{2, "mayo"}, {1, "mustard"}}) {
        Tap(Tile(tile));
        // The button comes between 1.4 and 1.8 seconds after a pick, and a second pick starts the
        // wait anew.
        Play("wait 1.4\nexpect gone btnNextStep\nuntil shown btnNextStep 0.4");
        EXPECT_EQ(Find("burgerHolder/sauce").Get<Skeleton>()->skinName(), skin);
    }
}

TEST_F(BurgerKitchen, OnlyAStepsLastPickCountsForTheOrder) {
    Enter(R"(pref profile_data {"Level": 2})");
    InGameMission& order = InGameMission::Current();
    // Sets up new orders until one asks for the bun in row 1, the tile that is picked last below.
    const Sprite bun = controller().currentList().GetDataByIndex(1).Icon;
    while (order.FoodInfos()[0].Icon != bun) order.Setup();
    // The last digit of an ID is its row.
    const int meat = order.FoodInfos()[1].ID % 10;

    Tap(Tile(0));
    Tap(Tile(1));
    Next();
    Tap(Tile(meat));
    // A wrong choice after the right one, kept among the three free tiles: row 2 is followed by (2
    // + 1) % 3 = 0. For the bun it was the other way round, so only that one counts as done.
    Tap(Tile((meat + 1) % 3));
    Next();
    EXPECT_TRUE(order.FoodInfos()[0].IsDone);
    EXPECT_FALSE(order.FoodInfos()[1].IsDone);
}

TEST_F(BurgerKitchen, HandsTheFinishedBurgerOverOnce) {
    Enter();
    // An empty scene under the name of the one that follows, so that the burger's arrival can be
    // checked without its content.
    scene::Register("Pizza", [](Node&) {});
    SkipTo(scenes::BurgerLayer::Decor);
    Tap(Tile(0));
    Tap(Tile(2));
    Next();
    Play("expect gone ScreenInGame\nwait 2.2\nexpect untappable btnNext\nwait 0.7");
    const Ref<Burger> burger = controller().BurgerHolder();
    EXPECT_EQ(burger->node().layer(), kUiLayer);

    int handOvers = 0;
    Find("ScreenComplete").Get<ScreenComplete>()->OnButtonNextTrigger.Subscribe(burger, [&] { ++handOvers; });
    Tap("btnNext");
    // A second press that does not ask whether the button can still be pressed. The burger must be
    // handed over once only.
    Click("btnNext");
    // With the game's time stopped, the screen must still finish leaving and hide the burger, so
    // this part cannot depend on scaled time.
    Time::SetScale(0);
    Wait(0.85);
    EXPECT_FALSE(burger->node().active());
    Time::SetScale(1);
    Play("until scene Pizza");

    EXPECT_EQ(handOvers, 1);
    EXPECT_EQ(GameSession::Current().Burger, burger);
    EXPECT_EQ(burger->node().layer(), kDefaultLayer);
    EXPECT_EQ(Stack(*burger), (Names{"burger/bottom_bun/sesame", "burger/meat/beef", "burger/cheese/cheddar",
                                     "burger/vegetable/lettuce", "burger/top_bun/sesame", "burger/decor/heart"}));
    EXPECT_EQ(DailyMissionManager::Current().User.GetProgressOfMission(DailyMission::kFinishBurger), 1);
}

TEST_F(BurgerKitchen, IsEatenOneBiteAtATime) {
    Enter();
    Burger& burger = *GameSession::Current().BurgerTutorial();
    burger.node().SetActive(true);
    int bites = 0, ends = 0;
    burger.RegisterEatBurger([&] { ++bites; }, [&] { ++ends; }).OnMouseDownHandle();
    // Drags once a frame at a fixed distance from the mouth and returns how many bite masks are
    // visible.
    const auto hold = [&](float fromMouth, int frames) {
        for (int i = 0; i < frames; ++i, Wait(1.0 / 60)) burger.OnMouseDragHandle({fromMouth, 0});
        return std::ranges::count_if(burger._maskList, [](const auto& mask) { return mask->active(); });
    };

    // Out of reach at 0.31 and within it at 0.29. The first bite is there by frame 17 and the
    // second by frame 21, and three seconds more take all six.
    EXPECT_EQ(hold(0.31f, 30), 0);
    EXPECT_EQ(hold(0.29f, 17), 1);
    EXPECT_EQ(hold(0.29f, 4), 2);
    EXPECT_EQ(hold(0, 180), 6);
    EXPECT_EQ(bites, 6);
    EXPECT_EQ(ends, 1);
    burger.Refresh();
    // The refresh hides the masks again, and one frame far from the mouth adds none.
    EXPECT_EQ(hold(1, 1), 0);
}

}  // namespace
