/*
 * Plays the pizza kitchen from the kneading to the last bite and checks what lies on the pizza,
 * how long each step takes and which sounds go with it. The steps build on each other: knead,
 * sauce, ingredient, topping, spice, bake, slice, and then the live stream or the eating. The
 * fixture enters the kitchen on construction, and the helpers bring a test to the step it is
 * about. Landed looks at the result of a step, SecondsUntilNext at its length.
 */
#include <algorithm>
#include <map>

#include "cooking/pizza/pizza_kitchen.h"
#include "core/flow/game_session.h"
#include "engine/base/time.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/camera.h"
#include "engine/skeleton/skeleton.h"
#include "framework/audio/audio_manager.h"

namespace {

using Tally = std::map<std::string, int>;

/// How often each picture lies at rest in the spots of a layer.
Tally Landed(const Node& layer) {
    Tally tally;
    for (const auto& spot : layer.children()) {
        for (const auto& piece : spot->children()) {
            // A piece still flying or growing is off its spot's origin or not at full size, so it
            // is left out. The comparison is exact: a piece that stops a hair beside its spot
            // isn't counted either.
            if (piece->localPosition() != Vec2(0) || piece->scale() != Vec2(1)) continue;
            ++tally[piece->Get<SpriteRenderer>()->sprite().name()];
        }
    }
    return tally;
}

struct PizzaGameTest : PizzaKitchen {
    PizzaGameTest() { Enter(); }

    /// Ends as the baking starts.
    void Garnish() {
        Knead();
        // One cell for each picking step in turn: sauce 2 (pesto), ingredient 1 (mozzarella),
        // topping 0 (mushroom), spice 1. The tests below compare against these pictures.
        for (const int cell : {2, 1, 0, 1}) Choose(cell);
    }

    // Returns 0 if the button is already there, so call it while a step is running. Time advances
    // by sixtieths of a second, which limits the precision, and after ten seconds it gives up and
    // returns about 10, failing the comparison instead of hanging.
    double SecondsUntilNext() {
        const Node& next = Find("ScreenInGame").Find("nextButton");
        const double start = Time::now();
        while (!next.activeSelf() && Time::now() < start + 10) Wait(1.0 / 60);
        return Time::now() - start;
    }
};

TEST_F(PizzaGameTest, TheDoughIsKneadedOnceAndOnlyByATapOnIt) {
    // The tap at 540 1700 falls while the settings are open and must not reach the dough.
    Play("tap ScreenInGame/btnSettings\nwait 0.5\ntap 540 1700\ntap PopupSetting/closeButton\nwait 0.5");
    Play("tap 900 960\ntap 540 1500\nexpect event sound knead 0\nexpect shown tutorialText");
    // The second tap comes after the kneading has begun, and the count of sounds stays at 1.
    Play("tap doughNormal\ntap 540 960\nexpect event sound knead 1\nexpect gone tutorialText");
    EXPECT_NEAR(SecondsUntilNext(), 5, 0.15);
    Play("expect sprite doughNormal pizza_tools/base_raw\nexpect gone handAnimator");
}

TEST_F(PizzaGameTest, TheLastSauceIsSpreadBeforeTheNextStepAndTheLeavingBarPicksNothing) {
    Knead();
    Play("expect gone nextButton");
    Tap(0);
    Tap(1);
    // Pressed right after the second pick, so the bar is already leaving while the sauce still has
    // to be spread. The old icons stay until 3.05 seconds at least, and by 3.75 the ingredients
    // have replaced them.
    Next();
    Play("expect untappable ItemContent[2]/selectedButton\nwait 3.05\nexpect gone nextButton");
    Play("expect sprite ItemContent[0]/iconImage pizza_tools/sauce_tomato_icon\nwait 0.7");
    Play("expect sprite ItemContent[0]/iconImage pizza/ingredient_pepperoni");
    Play("expect sprite sauceDone pizza/sauce_cheese");
}

// The sound starts a second after the spreading does: the ladle comes down on the dollop then, and the sound is over
// before the spreading ends, which would stop it.
TEST_F(PizzaGameTest, TheSauceIsHeardAsTheLadleMeetsTheDollopAndToItsEnd) {
    Knead();
    Tap(1);
    Next();
    const Node& animator = Find("pizzaAnimator");
    const auto& skeleton = *animator.Get<Skeleton>();
    const double start = Time::now();
    // Zero means "not yet" for heard and quiet, which works because both are set after at least
    // one frame has passed.
    double nearest = 1e9, met = 0, heard = 0, quiet = 0;
    while (animator.activeSelf() && Time::now() < start + 10) {
        Wait(1.0 / 60);
        const double now = Time::now() - start;
        const float apart = glm::distance(skeleton.BoneWorldPosition("ladle"), skeleton.BoneWorldPosition("sauce"));
        // The closest approach is followed up to the frame in which the sound is noticed; what the
        // ladle does afterwards no longer moves met.
        if (!heard && apart < nearest) nearest = apart, met = now;
        if (std::ranges::count(events.Take("sound"), "sauce")) heard = now;
        const auto& channels = AudioManager::Instance().node().children();
        const bool sounding = std::ranges::any_of(channels, [](const auto& channel) {
            const auto sound = channel->template Get<Framework::SoundChannel>();
            return sound && sound->SoundKey == ESound::sauce && sound->IsPlay;
        });
        // Keeps the first frame after the start in which no channel plays the sauce. It has to
        // come before the animator goes away, or the sound was cut off rather than finished.
        if (heard && !quiet && !sounding) quiet = now;
    }
    const double ended = Time::now() - start;
    ASSERT_GT(heard, 0);
    EXPECT_NEAR(heard, met, 0.05);
    EXPECT_GT(quiet, 0);
    EXPECT_LT(quiet, ended);
}

TEST_F(PizzaGameTest, APickWaitsForTheLastOneAndThenReplacesIt) {
    Knead();
    Choose(0);
    Wait(3.75);
    Tap(0);
    // Comes while the pepperoni is still landing, so it is ignored. The comparison covers the
    // whole tally: a single piece of another kind would fail it.
    Tap(1);
    Wait(2.2);
    EXPECT_EQ(Landed(Find("ingredients")), (Tally{{"pizza/ingredient_pepperoni", 12}}));
    Tap(2);
    Wait(2.2);
    EXPECT_EQ(Landed(Find("ingredients")), (Tally{{"pizza/ingredient_ham", 12}}));
}

TEST_F(PizzaGameTest, SpiceFallsInTwoShakesWhileNextIsAway) {
    Knead();
    for (int step = 0; step < 3; ++step) Choose(0);
    Wait(0.5);
    // A grain counts as fallen once it is less than 1.5 from the origin of its parent.
    const auto fallen = [this] {
        return std::ranges::count_if(pizza()._spiceContainers,
                                     [](const auto& spot) { return glm::length(spot->localPosition()) < 1.5f; });
    };
    // The second spice must start from an empty pizza again: 16 grains after the first shake and
    // 40 after both, not 40 from the start.
    for (const int cell : {0, 1}) {
        Tap(cell);
        Play("wait 0.8\nexpect shown spiceBottle\nexpect gone nextButton");
        EXPECT_EQ(fallen(), 16);
        EXPECT_NEAR(SecondsUntilNext(), 1.4, 0.1);
        EXPECT_EQ(fallen(), 40);
        Play("wait 0.1\nexpect gone spiceBottle");
    }
}

TEST_F(PizzaGameTest, BakingAndSlicingKeepTheirTimesAndAHurriedPizzaIsWhole) {
    Garnish();
    Play("expect shown pizzaAnimator");
    EXPECT_NEAR(SecondsUntilNext(), 4.96, 0.05);
    Play("expect gone doughNormal\nexpect shown doughCooked");
    EXPECT_LT(glm::length(pizza().node().worldPosition()), 1e-3);
    Next();
    EXPECT_NEAR(Find("knife").worldPosition().y, pizza().GetCutLine()[0].StartPoint->worldPosition().y + 0.4f, 1e-3);
    EXPECT_NEAR(SecondsUntilNext(), 4, 0.05);
    Play("expect gone griller\nexpect event sound cut_pizza 2");

    // Garnish pressed next without waiting for anything to land, yet all twelve pieces of each
    // layer must be at rest on the finished pizza.
    EXPECT_EQ(Landed(Find("ingredients")), (Tally{{"pizza/ingredient_mozzarella", 12}}));
    EXPECT_EQ(Landed(Find("toppings")), (Tally{{"pizza/topping_mushroom", 12}}));
    Next();
    Play("wait 2.8\nexpect untappable startLiveButton\nwait 0.7");
    Play("tap startLiveButton\nexpect untappable startLiveButton");
    // The tap hands this very pizza to the session. It is on the UI layer at first and back on the
    // default layer 0.85 seconds later.
    EXPECT_EQ(GameSession::Current().Pizza.get(), &pizza());
    EXPECT_EQ(pizza().Layer(), kUiLayer);
    Wait(0.85);
    EXPECT_EQ(pizza().Layer(), kDefaultLayer);
}

TEST_F(PizzaGameTest, AWrongNumberOfCutLinesIsReported) {
    // Has to happen before the slicing, which then finds one line too few, logs the message and
    // never offers the next button.
    pizza()._cutLineData.pop_back();
    Garnish();
    Next();
    Play("wait 5\nexpect gone nextButton");
    EXPECT_TRUE(log.Logged("List data cut line bi thieu hoac du ne"));
}

TEST_F(PizzaGameTest, EachPressEatsOneQuarterWithAllThatIsOnIt) {
    Garnish();
    Next();
    Play("until tappable nextButton");
    int slices = 0, completions = 0;
    Pizza::PizzaHandler& dish = pizza().SetUpPizza().RegisterEatPizza([&] { ++slices; }, [&] { ++completions; });
    dish.node().SetScale(0.5f);
    EXPECT_TRUE(dish._pizzaCollider2D->enabled());

    std::vector<Ref<Pizza::PizzaPiece>> pieces;
    Vec2 balance(0);
    for (const char* name : {"pizzaGo", "slice1", "slice2", "slice3"}) {
        const Node& slice = Find(name);
        pieces.push_back(slice.Get<Pizza::PizzaPiece>());
        // The middles of four different quarters cancel out. With (1,1), (-1,1), (-1,-1) and
        // (1,-1) the sum is zero; if the second were (1,1) as well, it would be (2,0).
        balance += pieces.back()->middle();
        EXPECT_EQ(Landed(slice.Find("toppings")), (Tally{{"pizza/topping_mushroom", 12}}));
        EXPECT_EQ(pieces.back()->_sauceDone->sprite().name(), "pizza/sauce_pesto");
    }
    EXPECT_LT(glm::length(balance), 1e-3) << "the masks are not four different quarters";

    const Vec2 mouth(0, 3);
    const auto moveTo = [&](Vec2 point) {
        Input::Push({InputEvent::Kind::Move, Camera::WorldToScreen(point)});
        // Half a second of frames lets the pizza catch up with the finger. The drag handler is
        // called by hand in each of them, with the mouth as the target.
        for (int frame = 0; frame < 30; ++frame) {
            Wait(1.0 / 60);
            dish.OnMouseDragHandle(mouth);
        }
    };
    // Takes the tip along this way, wherever the finger holds the pizza.
    const Vec2 held(-0.6f, -0.6f);
    const auto carry = [&](std::initializer_list<Vec2> way) {
        // The finger goes to its place before the press, so the grip is the same for each carry
        // and adding held to a point brings the tip exactly there.
        moveTo(held);
        dish.OnMouseDownHandle();
        for (const Vec2 point : way) moveTo(point + held);
    };

    dish.OnMouseUpHandle();
    // Both points are 0.52 from the mouth, and nothing is eaten. Further down 0.48 is enough, so
    // the reach lies between the two.
    carry({{0, 3.52f}, {0.52f, 3}});
    EXPECT_LT(glm::distance(pieces[0]->node().worldPosition(), Vec2(0.52f, 3)), 0.01f);
    dish.OnMouseUpHandle();
    EXPECT_EQ(slices, 0);

    for (int meal = 1; meal <= 2; ++meal) {
        for (const auto& piece : pieces) {
            EXPECT_TRUE(piece->node().active());
            EXPECT_EQ(piece->node().localPosition(), Vec2(0));
            EXPECT_EQ(piece->node().rotation(), 0);
            // Reaches the mouth, leaves and returns within a single press: one quarter may go, and
            // the next needs a new press.
            carry({{0.48f, 3}, {2, 0}, {0.48f, 3}});
            EXPECT_FALSE(piece->node().active());
            dish.OnMouseUpHandle();
        }
        // A fifth carry with nothing left must not count, so a meal stays at four slices and one
        // completion. Refresh then brings the quarters back for the second meal.
        carry({mouth});
        EXPECT_EQ(slices, 4 * meal);
        EXPECT_EQ(completions, meal);
        dish.Refresh();
    }
}

}  // namespace
