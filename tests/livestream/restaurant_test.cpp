// The restaurant's belt, order and spoonfuls. Whole meals are played by the scripts in play/.
#include <cmath>
#include <map>

#include "core/flow/game_config.h"
#include "core/flow/scene_loader.h"
#include "core/save/data_user.h"
#include "engine/scene/scene.h"
#include "engine/skeleton/skeleton.h"
#include "livestream/restaurant/conveyor.h"
#include "support/game_test.h"

namespace {

// Drives the restaurant from the belt to the table and checks the order, its price and how dishes
// are emptied. Setting up leaves the player in the restaurant with 2000 to spend; a test then
// chooses dishes from the belt, pays for them and eats at the table. Paying needs a full order of
// three, and the dishes arrive in the order in which they were chosen, so the later tests find the
// dumplings at index 0 and the fried chicken at index 1.
class AtTheRestaurant : public GameTest {
protected:
    void SetUp() override {
        Play(R"(services {"consent": "granted", "fill": false}
                record DataUser {"CompletedTutorial": true, "Money": 2000}
                until scene Home)");
        SceneLoader::Current().FadeIn(GameConfig::RestaurantScene);
        Play("until tappable btnBack");
    }

    // Waits for the belt to bring the dish within reach, since it cannot be tapped before that.
    void Choose(const std::string& dish) {
        Play(fmt::format("until tappable {0}[0]/displayRect\ntap {0}[0]/displayRect", dish));
    }

    /// Dumplings by the spoonful, then fried chicken bite by bite, then curry.
    void Order() {
        for (const char* dish : {"dumplings", "fried_chicken", "curry"}) Choose(dish);
    }

    void SitDown() {
        Order();
        Play("tap buttonPay\nuntil tappable Dish[0]");
    }

    std::string SpriteOf(const std::string& selector) { return Play("get " + selector).at("sprite"); }
    std::string_view streamer() { return Find("mainCharacter").Get<Skeleton>()->animationName(); }
};

TEST_F(AtTheRestaurant, TheBeltLooksTheSameAfterItsJumpBack) {
    Choose("dumplings");
    // Each length of belt that is in the run, or reaches into it, with its place and what is on it.
    const auto view = [&] {
        std::map<float, std::string> lengths;
        const float reach = Find("beltRun").size().x / 2 + 180;
        for (const auto& dish : scene::FindAll<Restaurant::DishOnConveyor>()) {
            const float x = dish->node().worldPosition().x * 192;
            // Lengths within 10 of the limit are left out, so that one just crossing it is not
            // counted in one view and missed in the other.
            if (std::abs(x) > reach - 10) continue;
            lengths[x] = dish->node().name();
            // The names of the visible parts are added, so a place whose dish has been taken
            // differs from a full one.
            for (const auto& part : dish->node().children()) lengths[x] += part->active() ? part->name() : "";
        }
        return std::vector(lengths.begin(), lengths.end());
    };

    const Node& belt = Find("Conveyor");
    auto before = view();
    // The belt runs towards smaller x, so the loop goes on while the position falls and ends in
    // the frame where it jumps up. What is then in "before" is the last view ahead of the jump.
    for (float x = belt.anchoredPosition().x; Wait(1 / 60.0), belt.anchoredPosition().x < x;) {
        x = belt.anchoredPosition().x;
        before = view();
    }
    const auto after = view();
    ASSERT_EQ(after.size(), 8u);
    ASSERT_EQ(before.size(), 8u);
    for (std::size_t i = 0; i < after.size(); ++i) {
        // The two views are one frame apart, in which the belt moves by 3: a length at 100 before
        // the jump must be at 97 after it, with the same things on it.
        EXPECT_NEAR(after[i].first, before[i].first - 3, 0.1);
        EXPECT_EQ(after[i].second, before[i].second);
    }
}

TEST_F(AtTheRestaurant, TheOrderFillsTheFirstFreePlaceAndHoldsThree) {
    Play("expect sprite buttonPicture ui/button_grey");
    Choose("dumplings");
    // One dish changes the button's picture, but a tap still does nothing that can be heard.
    Play("expect sprite buttonPicture ui/button_mint\nevents\ntap buttonPay\nexpect event sound * 0");
    Choose("fried_chicken");
    Choose("curry");
    Choose("ice_cream");
    Play("expect text dishAmountText 3/3\nexpect text costText 830$");

    // Taking back the second dish lowers the cost by its 350, from 830 to 480, and frees the
    // middle place.
    Play("tap tablePlace[1]/displayRect\nexpect text dishAmountText 2/3\nexpect text costText 480$");
    // A whole turn of the belt: neither the dumplings' empty place nor their twin's can be pressed.
    for (int second = 0; second < 17; ++second) {
        Play("expect untappable dumplings[0]\nexpect untappable dumplings[1]\nwait 1");
    }
    Choose("fried_chicken");
    // The dish returns to the freed middle place and not behind the curry.
    EXPECT_EQ(SpriteOf("tablePlace[1]/displayImage"), "dishes/fried_chicken");
}

TEST_F(AtTheRestaurant, APaidOrderIsFinal) {
    Order();
    Play("wait 1\ntap buttonPay");
    // Even if a press got past the overlay.
    Find("fadeGo").SetActive(false);
    Play("expect untappable buttonPay\nexpect untappable tablePlace[0]\nexpect untappable btnBack");
    Play("until tappable Dish[0]");
    EXPECT_EQ(DataUser::Current().GetMoney(), 2000 - 830);
}

TEST_F(AtTheRestaurant, LeavingWithADishInTheAirCostsNothing) {
    Choose("dumplings");
    Play("tap btnBack\nuntil scene Home\nuntil shown mainCharacter\nexpect record DataUser Money 2000");
}

TEST_F(AtTheRestaurant, ADishEmptiesBySpoonfulsAndADroppedOneGoesBack) {
    SitDown();
    std::string plate = "dishes/dumplings";
    // Four spoonfuls empty the plate, and each is first dropped and then eaten. In the first turn
    // the picture goes from dumplings to dumplings_left_3, back to dumplings on release, and to
    // dumplings_left_3 for good once eaten.
    for (int left = 3; left >= 0; --left) {
        const std::string emptier = fmt::format("dishes/dumplings_left_{}", left);
        Play("press Dish[0]\nwait 0.1");
        EXPECT_EQ(SpriteOf("Dish[0]/foodRenderer"), emptier);
        EXPECT_EQ(streamer(), "ready_to_eat");
        Play("release\nexpect gone DishStep");
        EXPECT_EQ(SpriteOf("Dish[0]/foodRenderer"), plate);

        Play("drag Dish[0] characterMouth\nwait 1.7");
        EXPECT_EQ(streamer(), "eat1");
        // The assignment makes the emptier picture the one that the next dropped spoonful has to
        // restore.
        EXPECT_EQ(SpriteOf("Dish[0]/foodRenderer"), plate = emptier);
    }
    // An empty plate gives no more spoonfuls, and the meal is not over while the other two dishes
    // are uneaten.
    Play("press Dish[0]\nexpect gone DishStep\nrelease\nwait 3\nexpect gone PopupCompleted");
    EXPECT_EQ(streamer(), "idle");
}

TEST_F(AtTheRestaurant, AContinuousDishIsBittenOnlyAtTheMouth) {
    SitDown();
    Play("drag Dish[1] characterMouth");
    EXPECT_EQ(SpriteOf("Dish[1]/foodRenderer"), "dishes/fried_chicken_bitten_1");
    // Three seconds in the hand, away from the mouth, must not cost a bite.
    Play("press Dish[1]\nwait 3");
    EXPECT_EQ(SpriteOf("DishStep"), "dishes/fried_chicken_bitten_1");

    // Passing the mouth takes one bite, and the wait afterwards takes none.
    Play("move characterMouth\nmove Dish[1]\nwait 3");
    EXPECT_EQ(SpriteOf("DishStep"), "dishes/fried_chicken_bitten_2");
    // Held at the mouth, the dish loses another bite within 0.7 seconds and is finished 0.4 later.
    Play("move characterMouth\nwait 0.7");
    EXPECT_EQ(SpriteOf("DishStep"), "dishes/fried_chicken_bitten_3");
    Play("wait 0.4\nexpect gone DishStep\nexpect event sound eating 1");
}

}  // namespace
