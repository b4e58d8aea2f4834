/*
 * Checks the food order of a kitchen: that whatever is drawn can be read and fulfilled, that picks
 * in the other game don't tick it, and that it pays once. The order is reached through
 * InGameMission::Current(), so it lives on while EnterKitchen builds a new button and popup around
 * it. A test draws with Setup(), enters the kitchen if it looks at the interface, then reports
 * picks through CheckMission.
 */
#include <set>

#include "cooking/order/in_game_mission.h"
#include "core/progress/profile_manager.h"
#include "core/save/data_user.h"
#include "engine/locale/locales.h"
#include "scenes/common/viewer_order.h"
#include "support/core_test.h"

namespace {

class OrderTest : public CoreTest {
protected:
    OrderTest() { Boot(); }

    static InGameMission& order() { return InGameMission::Current(); }
    static const BubbleTeaAsset& tea() { return *DataManager::Instance().GetAsset<BubbleTeaAsset>(); }
    static const BubbleTeaAsset& burger() { return *DataManager::Instance().GetAsset<BurgerGame::BurgerAsset>(); }
    // Takes the ID from the order itself, so with the wrong game a pick has to be refused because
    // of the game, not the ID.
    static void Pick(const BubbleTeaAsset& game, int item) { order().CheckMission(game, order().FoodInfos()[item].ID); }

    void EnterKitchen() {
        Enter([this](Node&, scenes::Interface& ui) {
            button = scenes::MissionButton(ui.screens(), "btnMission").OnInit({});
            popup = scenes::AddMissionPopup(ui);
        });
        Wait(0.5);
    }

    Ref<ButtonMission> button;
    Ref<PopupMission> popup;
};

TEST_F(OrderTest, EveryOrderCanBeReadAndFulfilledByANewPlayer) {
    for (const int level : {1, 2}) {
        ProfileManager::Current().User.Level = level;
        std::set<std::string> dishes;
        for (int draw = 0; draw < 200; ++draw) {
            order().Setup();
            dishes.emplace(order().FoodIcon().name());
            // The icon tells which game's lists the IDs belong to. Anything but the tea is taken
            // for the burger; a third dish would fail the comparison of the sets below.
            const BubbleTeaAsset& game = order().FoodIcon().name() == "job/tea_1" ? tea() : burger();
            for (int step = 0; step < std::ssize(order().FoodInfos()); ++step) {
                const FoodInfo& item = order().FoodInfos()[step];
                ASSERT_EQ(game.GetItemAsset(step).GetDataByID(item.ID)->UnlockType, EUnlockType::Unlocked);
                ASSERT_NE(Locales::Lookup("order." + item.Name), "order." + item.Name);
                // Asked before each pick: an order of three must still be open after two.
                ASSERT_FALSE(order().IsCompleted());
                Pick(game, step);
            }
            ASSERT_TRUE(order().IsCompleted());
        }
        EXPECT_EQ(dishes, level == 1 ? std::set<std::string>{"job/tea_1"}
                                     : (std::set<std::string>{"job/tea_1", "job/burger_1"}));
    }
}

TEST_F(OrderTest, OnlyTheOrderedItemsOfTheOrderedGameTick) {
    order().Setup();
    EnterKitchen();
    Pick(burger(), 0);
    order().CheckMission(tea(), -1);
    EXPECT_FALSE(order().FoodInfos()[0].IsDone);
    EXPECT_FALSE(button->_notiIcon->activeSelf());

    Pick(tea(), 0);
    EXPECT_TRUE(button->_notiIcon->activeSelf());
    popup->OnShow();
    EXPECT_TRUE(popup->_foodContents[0].Status->node().activeSelf());
    EXPECT_FALSE(popup->_foodContents[1].Status->node().activeSelf());
    popup->_btnClose->onClick.Raise();
    EXPECT_FALSE(button->_notiIcon->activeSelf());
}

TEST_F(OrderTest, IsPaidOnceAndStaysStampedInTheNextKitchen) {
    order().Setup();
    EnterKitchen();
    // The last item is reported twice, and the repeat must bring neither a second sound nor a
    // second payment.
    for (const int item : {0, 1, 2, 2}) Pick(tea(), item);
    EXPECT_EQ(events.Take("sound"), std::vector<std::string>{"special"});
    Wait(0.9);
    EXPECT_EQ(DataUser::Current().GetMoney(), 0);
    Wait(4);
    EXPECT_EQ(DataUser::Current().GetMoney(), 1900);
    EXPECT_TRUE(popup->_completedIcon->activeSelf());

    // The order is still complete when this kitchen is built, so the stamp shows without a new
    // payment, and picking its item again leaves the money at 1900.
    EnterKitchen();
    Pick(tea(), 2);
    Wait(5);
    EXPECT_EQ(DataUser::Current().GetMoney(), 1900);
    EXPECT_TRUE(popup->_completedIcon->activeSelf());
    EXPECT_FALSE(popup->_money->activeSelf());
}

}  // namespace
