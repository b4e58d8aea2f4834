/*
 * Checks how the pizza's items are owned, bought and unlocked, and what ends up in the saved
 * record. Each test walks the real kitchen to the bar that holds the item, taps its cell and
 * compares both the bar and the record. The fixture starts without ads to fill, so a test that
 * wants one switches them on before entering. Day locks are reached by restarting with the clock
 * moved on.
 */
#include "ads/ironsource_ads_manager.h"
#include "cooking/pizza/data_pizza.h"
#include "cooking/pizza/pizza_kitchen.h"
#include "core/money/money_manager.h"
#include "core/progress/daily_mission_manager.h"
#include "core/save/data_user.h"

namespace {

using namespace Pizza;

using PizzaShopTest = PizzaKitchen;

// Compares a list with what a new player owns: the IDs of its first three rows, in that order. The
// size check has to come first, since the rows are indexed without any other guard.
template <class Asset>
void ExpectLinesUp(std::size_t count, const std::vector<int>& owned) {
    const std::vector<BaseItemData> rows = DataManager::Instance().GetAsset<Asset>()->GetBaseContents();
    ASSERT_GE(rows.size(), count);
    EXPECT_EQ(owned, (std::vector{rows[0].ID, rows[1].ID, rows[2].ID}));
    for (const BaseItemData& row : rows) {
        EXPECT_NE(row.UnlockType, EUnlockType::Level) << row.ID;
        EXPECT_TRUE(row.UnlockType != EUnlockType::Coin || (row.MoneyCost >= 300 && row.MoneyCost <= 3000)) << row.ID;
    }
}

TEST_F(PizzaShopTest, ANewPlayerOwnsTheFirstThreeOfEachListAndKeepsWhatIsUnlocked) {
    Play("until scene Home");
    DataPizza& record = DataPizza::Current();
    ExpectLinesUp<SauceAsset>(5, record.DataSave.UnlockedSauces);
    ExpectLinesUp<IngredientAsset>(6, record.DataSave.UnlockedIngredients);
    ExpectLinesUp<ToppingAsset>(6, record.DataSave.UnlockedToppings);
    ExpectLinesUp<SpiceAsset>(5, record.DataSave.UnlockedSpices);

    // The answer tells whether something changed: true for a new item, false for one already owned
    // and for a kind outside the four lists.
    EXPECT_TRUE(record.UnlockTopping(99));
    EXPECT_FALSE(record.UnlockTopping(99));
    EXPECT_FALSE(record.UnlockItem(EItemType{4}, 99));
    Play("expect record Pizza.DataPizza UnlockedToppings [20,21,22,99]\nrestart\nuntil scene Home");
    EXPECT_TRUE(DataPizza::Current().IsToppingUnlocked(99));
    EXPECT_FALSE(DataPizza::Current().IsIngredientUnlocked(99));
}

TEST_F(PizzaShopTest, BuyingNeedsThePriceChargesOnceAndPicks) {
    // One short of the price of 800.
    Play(R"(record DataUser {"Money": 799})");
    Enter();
    Knead();
    Play("expect text ItemContent[3]/coinText 800\nevents");
    Tap(3);
    Play("expect gone PopupBuyConfirm\nexpect event sound click 0");

    // Makes it 1800, so one charge leaves 1000 and a second would show.
    MoneyManager::Instance().UpdateMoney(1001);
    Tap(3);
    Wait(0.5);
    // The button's place is read once, because the popup closes after the first tap and the name
    // could no longer be found. The other two taps hit the same spot and must not buy again.
    const playtest::Answer buy = Play("get btnBuy");
    for (int i = 0; i < 3; ++i) Play(fmt::format("tap {} {}", buy["x"].dump(), buy["y"].dump()));
    Play("wait 0.5\nexpect gone PopupBuyConfirm\nexpect gone ItemContent[3]/coinGo");
    Play("expect shown ItemContent[3]/selected\nexpect tappable nextButton");
    Play("expect record Pizza.DataPizza UnlockedSauces [0,1,2,3]");
    EXPECT_EQ(DataUser::Current().GetMoney(), 1000);
    EXPECT_EQ(DailyMissionManager::Current().User.GetProgressOfMission(DailyMission::kBuyWithMoney), 1);
}

TEST_F(PizzaShopTest, AnAdUnlocksOnlyIfItIsShown) {
    Enter();
    Knead();
    Play("expect gone leftButton\ntap rightButton\nwait 0.5\nexpect gone rightButton\nexpect tappable leftButton");
    Tap(4);
    Play("wait 0.5\nexpect shown ItemContent[4]/adGo\nexpect gone nextButton");
    // With no ad to show, the first tap left the item locked. In this mode the same tap unlocks
    // and picks it.
    IronsourceAdsManager::instance->isDebug = true;
    Tap(4);
    Play("until tappable nextButton 1\nexpect record Pizza.DataPizza UnlockedSauces [0,1,2,4]");
}

TEST_F(PizzaShopTest, ARewardThatComesAfterNextIsKeptButPicksNothing) {
    Play(R"(services {"consent": "granted", "fill": true})");
    Enter();
    Knead();
    Tap(0);
    Play("tap rightButton\nwait 0.5");
    Tap(4);
    Play("until tappable FullScreenAd/close\ntap FullScreenAd/close");
    // Leaves the sauces before the reward has arrived. It is saved when it comes, but the
    // ingredients are on offer by then, so it must neither change the tomato sauce nor bring the
    // next button back.
    Next();
    Play("expect record Pizza.DataPizza UnlockedSauces [0,1,2]\nwait 3.75");
    Play("expect record Pizza.DataPizza UnlockedSauces [0,1,2,4]");
    Play("expect gone nextButton\nexpect sprite sauceDone pizza/sauce_tomato");
}

TEST_F(PizzaShopTest, ADayLockOpensOnItsDayAndIsSavedByTheFirstClick) {
    // The first pass meets the lock on the starting day; the restart at its end moves the clock on
    // by 86400 seconds, one day, and the second pass finds it open.
    for (const bool due : {false, true}) {
        Enter();
        Knead();
        for (int step = 0; step < 3; ++step) Choose(0);
        Wait(0.5);
        Play(due ? "expect gone ItemContent[3]/dayGo" : R"(expect text ItemContent[3]/dayText "Day 1")");
        // Even on the due day the record doesn't hold the item until it is tapped.
        EXPECT_FALSE(DataPizza::Current().IsSpicesUnlocked(33));
        Tap(3);
        EXPECT_EQ(DataPizza::Current().IsSpicesUnlocked(33), due);
        Play("restart 86400");
    }
}

TEST_F(PizzaShopTest, ABarThatIsRefilledWhilePagingStartsOnItsFirstPage) {
    Enter();
    Knead();
    Choose(0);
    Wait(3.75);
    Tap(0);
    // Next is tapped right after the page button, so the bar is still sliding when it is refilled.
    // Its position must end at 0, with paging to the right working as usual.
    Play("wait 0.5\ntap rightButton\ntap nextButton\nwait 1");
    EXPECT_EQ(Find("ScreenInGame/container").anchoredPosition().x, 0);
    Play("expect gone leftButton\ntap rightButton\nwait 1\nexpect tappable ItemContent[5]/selectedButton");
}

}  // namespace
