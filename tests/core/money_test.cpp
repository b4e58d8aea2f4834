/*
 * Checks that collected money is credited exactly once, whatever interrupts the flying coins.
 * Collect starts a collection and counts its completion, and Saved reads the balance from the
 * user's record, not from the display. A landing coin, a scene change, a pause and a restart each
 * have to settle what is still owed.
 */
#include <climits>

#include "core/save/data_user.h"
#include "support/core_test.h"

namespace {

struct MoneyTest : CoreTest {
    MoneyTest() { Boot(); }
    static int Saved() { return DataUser::Current().GetMoney(); }
    void Collect(int amount, int coins = 10) {
        MoneyManager::Instance().CollectMoney(amount, coins, [this] { ++completions; });
    }

    int completions = 0;
};

TEST_F(MoneyTest, ARewardIsCreditedWhenItsFirstCoinLands) {
    MoneyManager& money = MoneyManager::Instance();
    // The display moves under the UI manager while coins fly and has to return to this parent.
    const Node* home = money.node().parent();
    Collect(1500);
    Wait(0.5);
    EXPECT_EQ(Saved(), 0);
    EXPECT_EQ(money.node().parent(), &UIManager::Instance().node());
    Wait(4);
    EXPECT_EQ(Saved(), 1500);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(money._moneyText->text(), "1,500");
    EXPECT_EQ(money.node().parent(), home);
    EXPECT_TRUE(money._collectingCoin->_coinParent->children().empty());
    EXPECT_EQ(events.Take("sound"), std::vector<std::string>{"collect_dollar"});
}

TEST_F(MoneyTest, OverlappingCollectionsAddUpWheneverTheSceneChanges) {
    int expected = 0;
    // Each round changes the scene at another moment, from 0 to 299 frames after the first
    // collection. The four amounts make 500 + 100 + 7 + 30 = 637, and the one without coins counts
    // too.
    for (int frames = 0; frames < 300; frames += 13) {
        Collect(500);
        Collect(100, 1);
        Frames(frames / 2);
        Collect(7, 1);
        Collect(30, 0);
        Frames(frames - frames / 2);
        Enter();
        ASSERT_EQ(Saved(), expected += 637) << frames;
    }
    completions = 0;
    for (const int coins : {1, 1, 10, 1}) Collect(1, coins);
    Wait(8);
    EXPECT_EQ(Saved(), expected + 4);
    EXPECT_EQ(completions, 4);
}

TEST_F(MoneyTest, PausingOrQuittingPaysWhatIsInFlightOnce) {
    Collect(500);
    engine->SetPaused(true);
    // Credited by the pause itself, before any coin has landed; the coins after it add nothing.
    EXPECT_EQ(Saved(), 500);
    engine->SetPaused(false);
    Wait(4);
    EXPECT_EQ(completions, 1);

    Collect(40);
    Restart();
    Boot();
    EXPECT_EQ(Saved(), 540);
}

TEST_F(MoneyTest, TheBalanceStopsAtBothEnds) {
    // The changes build on each other: the last one would give INT_MAX + INT_MIN = -1, which is
    // held at 0.
    for (const auto& [change, balance] : {std::pair{-1, 0}, {INT_MAX, INT_MAX}, {5, INT_MAX}, {INT_MIN, 0}}) {
        MoneyManager::Instance().UpdateMoney(change);
        EXPECT_EQ(Saved(), balance);
    }
}

}  // namespace
