/*
 * Runs short scripts of player commands against a small staged scene and checks the answers, the
 * recorded events and the error texts. BuildShop puts several items of one name into the scene,
 * and pressing a button does nothing but record its label as a "sound" event, so the events tell
 * which of them a selector reached. The last test builds its own drivers, because it has to choose
 * the seed.
 */
#include <fmt/core.h>

#include "engine/base/journal.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "support/game_test.h"

using namespace engine;

namespace {

/// Follows the finger that pressed it.
class Dish : public Component {
public:
    // Keeps the offset between node and finger, so the node does not jump to the finger when it is
    // pressed off centre.
    void ColliderPressed() override { _grip = node().worldPosition() - Input::worldPoint(); }
    void ColliderReleased() override { _grip.reset(); }
    void Tick() override {
        if (_grip) node().SetWorldPosition(Input::worldPoint() + *_grip);
    }
    // Both a restart and a quit pass through here, which is why a later test expects 2 after one
    // of each.
    void AppQuit() override { Preferences::SetInt("quits", Preferences::GetInt("quits") + 1); }

private:
    std::optional<Vec2> _grip;
};

Button& AddButton(Node& parent, const std::string& name, Vec2 at, const std::string& sound) {
    Button& button = parent.AddChild(name, at).SetSize({200, 100}).Add<Button>();
    button.node().AddChild("label").Add<Text>(Text::Style{}).SetText(sound);
    // The text is captured by value because the handler outlives the parameter. The random number
    // makes a replay depend on the generator as well as on the presses.
    button.onClick.Subscribe(button, [sound] { journal::Record("sound", sound, Random::Int(0, 1000)); });
    return button;
}

void BuildShop(Node& root) {
    Node& canvas = AddCanvas(root, "Canvas", 0);
    // First in the tree and fully transparent: a selector that took the first match would end up
    // here.
    Node& hidden = canvas.AddChild("Shop");
    hidden.Add<CanvasGroup>().SetAlpha(0);
    hidden.Get<CanvasGroup>()->SetBlocksPresses(false);
    AddButton(hidden, "item", {0, 800}, "hidden");

    Node& shop = canvas.AddChild("Shop - [Showing]");
    AddButton(shop, "item", {-300, 600}, "green tea");
    AddButton(shop, "item", {0, 600}, "gone").node().SetActive(false);
    AddButton(shop, "item", {300, 600}, "pizza");
    AddButton(shop, "off", {-300, 400}, "off").SetInteractable(false);
    AddButton(shop, "under", {300, 400}, "under");
    // Centred on "under", larger and added later, so it takes every press meant for that button.
    canvas.AddChild("lid", {300, 400}).SetSize({300, 150}).Add<PressArea>();

    Node& dish = root.AddChild("plate", {0, -2});
    dish.Add<CircleCollider>(0.5f);
    dish.Add<Dish>();
    dish.AddChild("straw", {0, 1});
}

class Playtest : public GameTest {
protected:
    Playtest() { Stage(BuildShop); }
};

TEST_F(Playtest, SelectorsPreferWhatIsShownAndCountWhatIsActive) {
    Play(R"(tap Shop/item
            tap Shop/Button[1]   # by class
            tap Shop/item[1]/label
            expect event sound green tea 1
            expect event sound pizza 2
            expect gone item[0]
            expect text Canvas/item "green tea")");
    // Counting over the whole canvas, the transparent item is 0, green tea 1 and pizza 2, since
    // the inactive one is not counted. The canvas point (300, 600) is then 540 + 300 = 840 and 960
    // - 600 = 360 on the screen.
    const auto pizza = Play("get item[2]");
    EXPECT_EQ(pizza["x"], 840);
    EXPECT_EQ(pizza["y"], 360);
}

TEST_F(Playtest, LookListsWhatAPressReachesByPathsThatFindIt) {
    const auto targets = Play("look")["targets"];
    ASSERT_EQ(targets.size(), 3u) << targets;
    for (const auto& target : targets) EXPECT_EQ(Play("get " + target["path"].get<std::string>())["x"], target["x"]);
}

TEST_F(Playtest, FailuresSayWhy) {
    // Each command is paired with a part of its message. All of them run in one game, so a failure
    // must leave it fit for the next command.
    const std::pair<const char*, const char*> cases[]{
        {"tap off", "not interactable"},       {"tap under", "land on Canvas/lid"},
        {"tap item[0]", "not shown"},          {"tap item[9]", "Nothing matches"},
        {"until gone off 2", "After 2 s"},     {"expect text off on", "is \"off\""},
        {"expect event sound off", "0 times"}, {"wait -1", "cannot pass"},
        {"wait soon", "Expected seconds"},     {"jump", "Unknown command"},
        {"include absent.play", "no script"}};
    for (const auto& [command, reason] : cases) {
        const std::string error = ErrorOf(command);
        EXPECT_NE(error.find(reason), std::string::npos) << command << ": " << error;
    }
}

TEST_F(Playtest, NothingCanBeReachedInAPausedGame) {
    EXPECT_TRUE(Play("pause\nlook")["targets"].empty());
    EXPECT_NE(ErrorOf("tap item").find("paused"), std::string::npos);
    Play("resume\ntap item");
}

TEST_F(Playtest, TheFingerCarriesWorldObjects) {
    EXPECT_EQ(Play("drag Dish 300 1500 0.5\nget plate")["x"], 300);
    // The straw has no collider. The finger holds the plate and has to stop where its child, one
    // unit higher, is at the target.
    const auto straw = Play("press Dish\nbring straw 700 1000\nrelease\nget straw");
    EXPECT_EQ(straw["x"], 700);
    EXPECT_EQ(straw["y"], 1000);
}

TEST_F(Playtest, TheSaveAndTheCalendarOutlastARun) {
    // The second record names only Money, and Items must survive it: records are merged, not
    // replaced. The restart lets 86400 seconds pass, which is one day.
    Play(R"(record Shop {"Money": 5, "Items": [{"ID": "tea"}]}
            record Shop {"Money": 6}
            pref name Mimi Cat
            restart 86400
            expect record Shop Money 6
            expect record Shop Items/0/ID tea
            expect pref name Mimi Cat)");
    EXPECT_EQ(Calendar::Format(Calendar::Now()), "2027-03-11T09:00:00");
    Play("quit\nexpect pref quits 2");
    EXPECT_EQ(ErrorOf("wait 1"), "The game has quit");
}

TEST_F(Playtest, AShotCanBeTakenInEveryRun) {
    const std::string file = DataFolder::path() / "shot.png";
    Play(fmt::format("shot {0}\nrestart\nshot {0}", file));
    EXPECT_TRUE(ReadFile(file)->starts_with("\x89PNG"));
}

TEST_F(Playtest, AnAssetFoundMissingLaterEndsTheGame) {
    Button& button = *Find("item").Get<Button>();
    button.onClick.Subscribe(button, [] { Sprite("ui/absent"); });
    EXPECT_NE(ErrorOf("tap item").find("ui/absent"), std::string::npos);
    EXPECT_NE(ErrorOf("wait 1"), "");
    // Two commands failed, but the fault is logged once.
    EXPECT_EQ(log.TakeFaults().size(), 1u);
}

TEST(PlaytestMonkey, ASeedReplaysExactly) {
    const auto play = [](std::uint64_t seed) {
        playtest::Driver driver({.seed = seed, .stage = BuildShop});
        driver.Run("monkey 30");
        auto sounds = driver.Run("events")["events"];
        std::erase_if(sounds.get_ref<playtest::Answer::array_t&>(),
                      [](auto& event) { return event["kind"] != "sound"; });
        return sounds;
    };
    // Two empty lists would be equal too, so the comparison below needs a run that pressed
    // something.
    EXPECT_GT(play(3).size(), 5u);
    EXPECT_EQ(play(3), play(3));
    EXPECT_NE(play(3), play(4));
}

}  // namespace
