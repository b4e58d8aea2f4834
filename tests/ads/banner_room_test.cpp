/*
 * Walks through the game's screens with the ad banner unfolded and checks that the controls a
 * player can press lie above it.
 */
#include "engine/ui/button.h"
#include "engine/ui/hit_test.h"
#include "framework/prelude.h"
#include "support/game_test.h"

namespace {

class BannerRoomTest : public GameTest {
protected:
    /// Once all has come to rest. A control as tall as half the screen is a backdrop that takes taps.
    void ExpectNoControlUnderBanner() {
        Play("wait 2\nuntil shown BannerAd/unfolded");
        // World y grows upwards, so the banner's top is its largest y, and a control is clear of
        // it when its lowest y is no smaller.
        const float top = ui::WorldBounds(Find("BannerAd/unfolded")).max.y;
        for (const Ref<Control>& control : scene::FindAll<Control>()) {
            const Node& node = control->node();
            const Rect bounds = ui::WorldBounds(node);
            if (!ui::IsShown(node) || !ui::CanBePressed(node) || bounds.size().y > 5) continue;
            // The hundredth allows for rounding where a control rests right on the banner's edge.
            EXPECT_GE(bounds.min.y, top - 0.01f) << node.Path() << " in " << scene::Name();
        }
    }
};

TEST_F(BannerRoomTest, TheBannerCoversNoControl) {
    Play(R"(services {"consent": "granted"}
            pref profile_data {"Level": 5}
            record DataUser {"CompletedTutorial": true})");
    for (const std::string button : {"settingButton", "bonusButton", "dailyButton", "decorButton", "luckyWheelButton",
                                     "jobButton", "restaurantButton"}) {
        // A restart for each button keeps the screen opened by the last one from covering the
        // next.
        Play("restart\nuntil tappable dailyButton\nwait 0.5\ntap " + button + "\nwait 3");
        ExpectNoControlUnderBanner();
    }

    Restart();
    for (const std::string step :
         {"start_run.play", "make_tea.play",
          "until tappable ScreenComplete/btnNext\ntap ScreenComplete/btnNext\nuntil scene BurgerGame",
          "make_burger.play", "make_pizza.play", "eat_all.play"}) {
        // Names ending in `.play` are scripts to include; the rest is script text itself.
        Play(step.ends_with(".play") ? "include steps/" + step : step);
        ExpectNoControlUnderBanner();
    }
}

}  // namespace
