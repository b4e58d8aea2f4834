// Where the bubble tea's controller and screens differ from the burger's.
#include "cooking/bubble_tea/bubble_tea_controller.h"
#include "cooking/order/in_game_mission.h"
#include "core/flow/game_session.h"
#include "support/game_test.h"

namespace {

using namespace BubbleTeaGame;

class TeaPipeline : public GameTest {
protected:
    void Enter() { Play("include steps/to_home.play\ninclude steps/start_run.play"); }
};

TEST_F(TeaPipeline, ATeaUnlockedForOnePourIsOwnedForBoth) {
    Enter();
    // Goes on from the first list, so that the current list is one of the two pours.
    Play("until tappable btnNextStep\ntap btnNextStep\nwait 1.1");
    auto& controller = BubbleTeaController::Instance();
    // The last entry is taken as one that a new player doesn't own, and the assertion confirms it
    // before anything is picked.
    const int tea = controller.currentList().DataList.back().ID;
    const Ref<DataBubbleTea> record = DataManager::Instance().GetData<DataBubbleTea>();
    ASSERT_FALSE(record->HasUnlockedItem(2, tea));

    controller.CreateItemSelected(tea);
    // Reads the record back, so the check sees what was saved. Lists 1 and 2 are the pours and
    // share the tea; 0 and 3 must not get it.
    record->LoadData();
    for (int list = 0; list < 4; ++list) EXPECT_EQ(record->HasUnlockedItem(list, tea), list == 1 || list == 2) << list;
}

TEST_F(TeaPipeline, AnOrderIsPaidAfterTheSecondPourAndTheDrinkGoesOn) {
    Enter();
    InGameMission& order = InGameMission::Current();
    // Orders are drawn at random while the script plays fixed picks, so the test draws until steps
    // 0, 1 and 2 ask for the first entry of their lists.
    const auto asksForFirstItems = [&order] {
        return std::ranges::all_of(std::array{0, 1, 2}, [&order](int step) {
            const ItemAsset& list = BubbleTeaController::Instance().catalogue().GetItemAsset(step);
            return order.FoodInfos()[step].ID == list.GetDataByIndex(0).ID;
        });
    };
    while (!asksForFirstItems()) order.Setup();
    Play("include steps/make_tea.play\nexpect record DataUser Money 1900");
}

TEST_F(TeaPipeline, OnlyTheFirstDrinkGoesStraightToTheStream) {
    Enter();
    // With the tutorial open, the drink reports its completion once and leads to the stream alone.
    // The record is then marked as completed for the second run.
    Play(R"(include steps/make_tea.play
            expect event attribution af_tutorial_completion 1
            until tappable btnStartLive
            expect gone ScreenComplete/btnNext
            tap btnStartLive
            until scene Livestream
            events
            record DataUser {"CompletedTutorial": true})");
    Enter();
    Play(R"(include steps/make_tea.play
            until tappable ScreenComplete/btnNext
            expect gone btnStartLive
            expect event attribution af_tutorial_completion 0
            tap ScreenComplete/btnNext
            until scene BurgerGame)");
    // The cup has to survive the change to the burger's scene.
    EXPECT_TRUE(GameSession::Current().BubbleTeaCup);
}

}  // namespace
