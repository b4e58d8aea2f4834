// The bubble-tea kitchen, and the drink that comes out of it.
#include <algorithm>
#include <set>

#include "cooking/bubble_tea/bubble_tea_controller.h"
#include "cooking/bubble_tea/bubble_tea_cup.h"
#include "core/flow/scene_loader.h"
#include "engine/physics/physics.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "scenes/bubble_tea/catalogue.h"
#include "scenes/bubble_tea/measures.h"
#include "scenes/common/world.h"
#include "support/game_test.h"

namespace {

using namespace BubbleTeaGame;
using namespace scenes::tea;

// In the order of the steps: a value is both what CurrentStep() returns and the index of that
// step's list in the catalogue. kStages is their number, and SkipTo(kStages) therefore runs until
// the drink is finished.
enum Stage { kCups, kFirstTeas, kSecondTeas, kBubbles, kToppings, kLids, kShaking, kStraws, kLabels, kStages };

// Plays the kitchen step by step, either by taps through the screen or, with Pick and Next, by
// calling the controller and the button directly. A finished drink is recognised by its move to
// kUiLayer, as no further step follows the last one. Enter has to come first in a test, because
// drink is null until then.
class TeaKitchen : public GameTest {
protected:
    TeaKitchen() { Play("include steps/to_home.play"); }

    void Enter() {
        // A test may enter again, as EveryCup does for each round, and the drink of the round
        // before is removed here.
        const Ref<BubbleTeaCup> last = std::exchange(drink, nullptr);
        if (last) last->node().Destroy();
        SceneLoader::Current().FadeIn(GameConfig::BubbleTeaGameScene);
        // The fade must be seen before its end is awaited, or "gone" would already hold before it
        // has begun.
        Play("until shown fadeGo\nuntil gone fadeGo\nuntil tappable btnNextStep");
        drink = controller().TeaCup();
    }

    static BubbleTeaController& controller() { return BubbleTeaController::Instance(); }

    /// Any row of the current list, locked or not.
    static void Pick(int row) {
        // Rows past the end wrap round, so in a list of five row 7 is row 2. The list must not be
        // empty.
        const auto& rows = controller().currentList().DataList;
        controller().CreateItemSelected(rows[row % rows.size()].ID);
    }

    /// In the first frame in which it can be pressed, and no longer than until the next step begins.
    void Next() {
        const Ref<Button> next = Find("ScreenInGame").Find("btnNextStep").Get<Button>();
        WaitUntil([&] { return next->live() && next->interactable(); });
        // Read before the click, which may move the step on at once.
        const int step = controller().CurrentStep();
        next->onClick.Raise();
        WaitUntil([&] { return controller().CurrentStep() > step || drink->node().layer() == kUiLayer; });
    }

    void WaitUntil(const std::function<bool()>& condition) {
        // The condition is tested before any time passes, so one that already holds costs no
        // frame. The limit is about ten seconds of game time.
        for (int frame = 0; !condition(); ++frame) {
            if (frame > 600) throw std::runtime_error("The kitchen is stuck");
            Wait(1.0 / 60);
        }
    }

    /// Leaves the finger down, at full tilt.
    void Shake() {
        // From the middle of the screen 200 pixels to the right and then 200 to the left of it,
        // three times over. The caller has to release the finger.
        Play("press 540 960");
        for (int swing = 0; swing < 3; ++swing) Play("move 740 960 0.1\nmove 340 960 0.1");
    }

    void SkipTo(int stage) {
        // Does nothing if the stage is already reached. The cups need no pick, since a cup is
        // there from the start; the shaking has no pick but needs the finger.
        while (controller().CurrentStep() < stage && drink->node().layer() != kUiLayer) {
            if (controller().CurrentStep() == kShaking) {
                Shake();
                Play("release");
            } else if (controller().CurrentStep() != kCups) {
                Pick(0);
            }
            Next();
        }
    }

    /// In pixels from the middle of the cup's base.
    Vec2 InCup(const Node& part) const {
        // The inverse matrix takes the point into the drink's own space, so the result does not
        // change when the drink is moved or tilted.
        return drink->node().worldMatrix().Inverse() * part.worldPosition() * kPixelsPerUnit - kBase;
    }

    Color TeaAt(int row) const { return drink->CurrentCup()->_teaRenderer->sprite().texture()->GetPixel(0, row); }

    Ref<BubbleTeaCup> drink;
};

// Compares all channels as one distance. The margin leaves room for rounding to eight bits, where
// one step is about 0.004.
void ExpectColor(Color actual, Color expected) {
    EXPECT_LT(glm::distance(actual, expected), 0.01f);
}

TEST_F(TeaKitchen, CatalogueLinesUpWithOrdersAndLevels) {
    const auto catalogue = scenes::ReadBubbleTeaCatalogue();
    ASSERT_EQ(catalogue->ItemAssets.size(), kStages);
    EXPECT_EQ(catalogue->GetItemAsset(kCups).GetDataByIndex(0).ID, 0);

    std::set<int> ids, levels;
    // The second teas are left out because they repeat the IDs of the first ones, as checked
    // below, and would fail as duplicates.
    for (const int stage : {kCups, kFirstTeas, kBubbles, kToppings, kLids, kStraws, kLabels}) {
        for (int i = 0; const BaseItemData& row : catalogue->GetItemAsset(stage).DataList) {
            EXPECT_TRUE(ids.insert(row.ID).second) << row.ID;
            EXPECT_TRUE(i++ >= 3 || row.UnlockType == EUnlockType::Unlocked) << row.ID;
            if (row.UnlockType == EUnlockType::Level) levels.insert(row.LevelCost);
        }
    }
    // More levels may occur, but these must. Both sides have to be sorted, which std::set
    // provides.
    EXPECT_TRUE(std::ranges::includes(levels, std::set{2, 4, 6, 8, 10}));

    const auto& first = catalogue->GetItemAsset(kFirstTeas).DataList;
    const ItemAsset& second = catalogue->GetItemAsset(kSecondTeas);
    ASSERT_EQ(first.size(), second.DataList.size());
    for (int i = 0; const BaseItemData& tea : first) {
        const BaseItemData* twin = second.GetDataByID(tea.ID);
        ASSERT_TRUE(twin);
        EXPECT_NE(tea.UnlockType, EUnlockType::Level) << "the level-up would show it once for each pour";
        EXPECT_EQ(std::tie(tea.Icon.name(), tea.Color, tea.UnlockType, tea.MoneyCost, tea.DayCost, tea.LevelCost),
                  std::tie(twin->Icon.name(), twin->Color, twin->UnlockType, twin->MoneyCost, twin->DayCost,
                           twin->LevelCost));
        // True if the tea is one of the first three in the second list, found by its address
        // within that list. Such a tea must be unlocked and must not be among the first three of
        // the first list, so the two lists open with different teas.
        const bool opensSecond = twin < &second.DataList[3];
        EXPECT_FALSE(opensSecond && (i < 3 || tea.UnlockType != EUnlockType::Unlocked)) << tea.ID;
        ++i;
    }
}

TEST_F(TeaKitchen, FollowingTheHandMakesADrink) {
    Enter();
    const Ref<Node> hand = TutorialController::Of(*drink)._handTutorial;
    for (int presses = 0; drink->node().layer() != kUiLayer; ++presses) {
        // Ends the loop if the hand keeps pointing at something that does not lead on.
        ASSERT_LT(presses, 20);
        if (controller().CurrentStep() == kShaking) {
            Shake();
            Play("release");
        }
        WaitUntil([&] { return hand->active(); });
        // From world units to pixels around the middle of the screen, whose y runs downwards:
        // (100, -200) is tapped at 640, 1160.
        const Vec2 at = hand->parent()->worldPosition() * kPixelsPerUnit;
        // Discards earlier sounds, so that the first one taken after the tap belongs to it.
        events.Take("sound");
        Play(fmt::format("tap {} {}\nwait 0.6", 540 + at.x, 960 - at.y));
        ASSERT_EQ(events.Take("sound").at(0), "click") << "step " << controller().CurrentStep();
    }
    EXPECT_TRUE(drink->CurrentLabel());
}

TEST_F(TeaKitchen, ACupSwapCannotBeInterrupted) {
    Enter();
    // In the middle of the swap neither another cup nor the next step can be pressed. A little
    // later, at about 0.85 seconds, both the lock and the swap must be over.
    Play("tap itemPanel/ItemUI[1]/button\nwait 0.7");
    Play("expect untappable itemPanel/ItemUI[2]/button\nexpect untappable btnNextStep");
    Play("wait 0.15\ntap itemPanel/ItemUI[2]/button\nwait 1.7\nexpect sprite Cup/front tea/cup/tulip_front");
    EXPECT_EQ(drink->CurrentCup()->node().localPosition(), Vec2(0));
    // A second cup would mean that the one swapped out was never removed.
    EXPECT_NE(ErrorOf("get Cup[1]"), "");
}

TEST_F(TeaKitchen, TeasLayerAndThenMix) {
    Enter();
    const Color first = controller().catalogue().GetItemAsset(kFirstTeas).GetDataByIndex(1).Color;
    const Color second = controller().catalogue().GetItemAsset(kSecondTeas).GetDataByIndex(1).Color;
    Next();
    Play("wait 0.6\ntap itemPanel/ItemUI[1]/button\nexpect untappable itemPanel/ItemUI[0]/button");
    // The tea is already visible while the pour goes on, and the next step is offered only after
    // it. Next() waits for that.
    Play("wait 2\nexpect shown Beverage\nexpect gone btnNextStep");
    Next();
    EXPECT_FLOAT_EQ(drink->CurrentCup()->TeaLevel(), scenes::Units(kFirstLevel));

    // At once, while the tap is still leaving.
    Pick(1);
    Play("wait 2\nexpect shown Beverage");
    // The pick caught the tap on its way out, and it must still come back to its full pouring
    // position.
    EXPECT_FLOAT_EQ(Find("Tap").localPosition().y, 4);
    Next();
    SkipTo(kShaking);
    Play("expect gone Tap");
    // The texture has 90 rows: up to 29 the first tea, from 60 the second, and a blend between
    // them. Row r of the blend has (r - 30) / 30 of the second tea, so row 30 has none and row 59
    // has 29/30.
    for (const int row : {0, 29, 30}) ExpectColor(TeaAt(row), first);
    ExpectColor(TeaAt(59), glm::mix(first, second, 29.f / 30));
    for (const int row : {60, 89}) ExpectColor(TeaAt(row), second);

    Shake();
    Wait(1.05);
    // Once shaken, every row has the plain average of the two.
    for (const int row : {0, 45, 89}) ExpectColor(TeaAt(row), (first + second) / 2.f);
}

TEST_F(TeaKitchen, TheThirdHandfulOfPearlsIsTheLast) {
    Enter();
    SkipTo(kBubbles);
    Wait(0.6);
    for (int i = 0; i < 3; ++i) Play("tap itemPanel/ItemUI[0]/button");
    // The hand already points onwards, but the step changes only when the player presses the
    // button.
    Play("expect untappable itemPanel/ItemUI[0]/button\nwait 1.1\nexpect shown handTutorial");
    // Three to four pearls a handful on average.
    EXPECT_GE(drink->Bubbles().size(), 9u);
    EXPECT_LE(drink->Bubbles().size(), 12u);
    EXPECT_EQ(controller().CurrentStep(), kBubbles);
    Next();
    EXPECT_EQ(controller().CurrentStep(), kToppings);
}

TEST_F(TeaKitchen, OnlyThreeFullSwingsToEachSideCount) {
    Enter();
    SkipTo(kShaking);
    // Drops the sounds made so far and counts the "shake" sounds of this script alone, one for
    // each swing that counted.
    const auto swingsIn = [this](const std::string& script) {
        events.Take("sound");
        Play(script);
        return std::ranges::count(events.Take("sound"), "shake");
    };
    EXPECT_EQ(swingsIn("drag 60 960 400 960"), 0);
    // A canvas pixel is half a pixel of this screen.
    EXPECT_EQ(swingsIn("press 540 960\nmove 590 960\nmove 490 960"), 0);
    EXPECT_EQ(swingsIn("move 740 960\nwait 1"), 1);
    EXPECT_NEAR(drink->node().rotation(), -30, 0.01);
    // Four more swings on the right, none of which crosses the middle. One was counted there
    // before, so only two are added, and three of the six needed fill half of the bar.
    const std::string again = "move 560 960\nmove 600 960\n";
    EXPECT_EQ(swingsIn(again + again + again + again), 2);
    EXPECT_FLOAT_EQ(Find("progressValue").Get<Image>()->fill(), 0.5f);
    Play("release\nwait 0.35\nexpect gone btnNextStep");
    EXPECT_EQ(drink->node().rotation(), 0);

    // The fourth drag to the left adds nothing. Three on each side complete the step.
    const std::string left = "drag 540 960 340 960\n";
    EXPECT_EQ(swingsIn(left + left + left + left), 3);
    Play("wait 0.4\nexpect tappable btnNextStep\nexpect gone shakeProgressBar\nexpect gone handAnimation");
}

TEST_F(TeaKitchen, ItIsDrunkOnlyWhileTheStrawIsAtTheMouth) {
    Enter();
    SkipTo(kStages);
    Wait(2);
    drink->StopCompletedAnim();
    std::string heard;
    drink->SetEnableCollider(true).RegisterDrink([&] { heard += "sip "; }, [&] { heard += "stop "; },
                                                 [&] { heard += "done "; });
    const auto hold = [this](float distance, double seconds) {
        drink->OnMouseDownHandle();
        // Passes the straw's tip shifted by the distance, so the gap is exact wherever the drink
        // has moved to.
        drink->OnMouseDragHandle(drink->CurrentStraw()->Tip->worldPosition() + Vec2(distance, 0));
        Wait(seconds);
    };
    const std::size_t pearls = drink->Bubbles().size();

    // The limit lies between 0.14 and 0.16 units. Within it the first pearl goes almost at once.
    hold(0.16f, 1);
    EXPECT_EQ(drink->Bubbles().size(), pearls);
    hold(0.14f, 0.1);
    EXPECT_EQ(drink->Bubbles().size(), pearls - 1);
    hold(0.14f, 0.9);
    drink->OnMouseUpHandle();
    EXPECT_EQ(drink->node().localPosition(), Vec2(0));
    // Only time at the mouth counts. 1 second before the pause and 1.9 after it are 2.9, and the
    // cup still holds tea; 0.2 more pass the 3 seconds that it takes.
    Wait(5);
    hold(0, 1.9);
    EXPECT_TRUE(drink->Bubbles().empty());
    EXPECT_FALSE(drink->IsEmptyTeaInCup());
    hold(0, 0.2);
    hold(1, 0.1);
    EXPECT_TRUE(drink->IsEmptyTeaInCup());
    EXPECT_FALSE(drink->_collider->enabled());
    // The first "stop" comes from the hold that was too far away, the second from the release.
    // Moving away after "done" adds no third.
    EXPECT_EQ(heard, "stop sip stop sip done ");

    drink->Refresh();
    EXPECT_FALSE(drink->IsEmptyTeaInCup());
}

// The parameter is the row of the cup, so every check below holds for the walls of each cup.
class EveryCup : public TeaKitchen, public testing::WithParamInterface<int> {
protected:
    /// Whether a point is between the cup's walls.
    bool IsInside(const Node& part) const {
        const Ref<Collider> wall = drink->CurrentCup()->_cupCollider;
        const Vec2 at = part.worldPosition();
        // Walks left, right and down in steps of 0.04 until it meets the wall, for at most 3
        // units. Upwards is not tried, since a cup is open there.
        return std::ranges::all_of(std::array{Vec2(-1, 0), Vec2(1, 0), Vec2(0, -1)}, [&](Vec2 way) {
            for (float far = 0; far < 3; far += 0.04f) {
                if (wall->Contains(at + way * far)) return true;
            }
            return false;
        });
    }
};

// Each round takes another row of every list, changes its mind once, and never waits for anything to land.
TEST_P(EveryCup, AHastyPlayerStillGetsASoundDrink) {
    for (int row = 0; row < 6; ++row) {
        SCOPED_TRACE(fmt::format("row {}", row));
        // Picks a row, the one after it and the first again. The pause grows from none in round 0
        // to 0.75 seconds in round 5, so the change of mind interrupts the animations at different
        // moments.
        const auto pickAfterADoubt = [&] {
            for (const int each : {row, row + 1}) {
                Pick(each);
                Wait(0.15 * row);
            }
            Pick(row);
            Next();
        };
        Enter();
        Pick(GetParam());
        Next();
        SkipTo(kBubbles);
        for (int handful = 0; handful < 3; ++handful) Pick(row);
        Next();
        pickAfterADoubt();
        pickAfterADoubt();
        Shake();
        // The step is left with the finger still down. The cup must be upright again all the same,
        // which is checked after the straws.
        Next();
        Play("release");

        for (const auto& pearl : drink->Bubbles()) {
            EXPECT_TRUE(IsInside(pearl->node()));
            EXPECT_LT(InCup(pearl->node()).y, kRim - 45);
        }
        EXPECT_TRUE(IsInside(drink->CurrentTopping()->node()));
        pickAfterADoubt();
        EXPECT_EQ(drink->node().rotation(), 0);
        Pick(row);
        Next();
        // Only now is anything given time to land, before the exact places are checked.
        Wait(1.5);

        EXPECT_LT(glm::distance(InCup(drink->CurrentLid()->node()), Vec2(0, kRim)), 3);
        EXPECT_NEAR(drink->CurrentLid()->node().rotation(), 0, 0.1);
        EXPECT_EQ(drink->CurrentLid()->node().scale(), Vec2(1));
        // The same heights are expected for all cups.
        EXPECT_LT(glm::distance(InCup(*drink->CurrentStraw()->Tip), Vec2(0, 872)), 3);
        EXPECT_LT(InCup(drink->CurrentTopping()->node()).y, 455);
        EXPECT_GT(InCup(drink->CurrentTopping()->node()).y, 330);
        EXPECT_NEAR(drink->CurrentTopping()->node().rotation(), 0, 0.1);
        // None of the colliders in the world may still belong to the finished drink.
        EXPECT_TRUE(std::ranges::none_of(Physics::Colliders(),
                                         [&](const auto& each) { return each->node().IsInside(drink->node()); }));
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, EveryCup, testing::Range(0, 6));

}  // namespace
