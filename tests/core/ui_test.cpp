/*
 * Drives the interface as a player would and checks what is shown, hit and logged. Each test
 * starts from a booted game, enters a scene whose interface it fills itself where it needs one,
 * and runs frames so that pushed input, delays and fades take effect. Private nodes of the
 * controllers are read directly to see what is active.
 */
#include "core/flow/scene_loader.h"
#include "core/save/data_user.h"
#include "core/ui/localization_manager.h"
#include "engine/input/input.h"
#include "engine/locale/locales.h"
#include "engine/ui/hit_test.h"
#include "support/core_test.h"

namespace {

// Wraps a screen or popup to count how often it is asked about Back, and answers with whatever the
// test has set in takes.
template <class Base>
struct TakesBack : Base {
    bool OnBack() override {
        ++asked;
        return takes;
    }
    int asked = 0;
    bool takes = false;
};

struct UiTest : CoreTest {
    UiTest() { Boot(); }
};

TEST_F(UiTest, ViewsStartHiddenAndAreFoundByTheirExactType) {
    Enter([](Node&, scenes::Interface& ui) { ui.AddDialog<PopupWin>("Win", {.title = "common.ok"}); });
    IUIManager& manager = UIManager::Instance();
    EXPECT_FALSE(ui::HitTest(Vec2(0)));
    // Asking for the base type finds nothing, even with a PopupWin there.
    EXPECT_FALSE(manager.ShowPopup<PopupBase>());
    EXPECT_FALSE(manager.ShowScreen<ScreenHome>());
    EXPECT_TRUE(log.Logged("Invalid screen ScreenHome"));

    manager.ShowPopup<PopupWin>();
    // Shown a second time without being hidden, the popup still carries the suffix just once.
    EXPECT_EQ(manager.ShowPopup<PopupWin>()->node().name(), "Win - [Showing]");
    EXPECT_TRUE(ui::HitTest(Vec2(0)));
    EXPECT_EQ(manager.HidePopup<PopupWin>()->node().name(), "Win");
    EXPECT_FALSE(ui::HitTest(Vec2(0)));
}

TEST_F(UiTest, TheBackKeyReachesScreensOnlyIfNoPopupTakesIt) {
    Ref<TakesBack<ScreenBase>> screen;
    Ref<TakesBack<PopupBase>> popup;
    Enter([&](Node&, scenes::Interface& ui) {
        screen = ui.AddScreen<TakesBack<ScreenBase>>("Screen");
        popup = ui.AddPopup<TakesBack<PopupBase>>("Popup");
    });
    // In the first round the popup takes the key and the screen is not asked. In the second it
    // declines, so the key goes on to the screen: two calls for the popup, one for the screen.
    for (const bool takes : {true, false}) {
        popup->takes = takes;
        Input::Push({InputEvent::Kind::Back});
        Frames(2);
    }
    EXPECT_EQ(popup->asked, 2);
    EXPECT_EQ(screen->asked, 1);
}

TEST_F(UiTest, TheHandComesAfterItsDelayUntilTheTutorialIsCompleted) {
    Enter([](Node&, scenes::Interface& ui) { ui.AddTutorialPoint(EPointType::NextButton, ui.screens(), {192, 0}); });
    auto& tutorial = TutorialController::Of(UIManager::Instance());
    const Ref<Node> hand = tutorial._handTutorial;
    // This test adds no point for StartJob, so the hand stays at NextButton, as its position
    // further down shows.
    tutorial.SetHandPos(EPointType::NextButton).SetHandPos(EPointType::StartJob).ShowHandTutorial(1);
    tutorial.ShowHandTutorial(0.5f);
    tutorial.HideHandTutorial();
    // Outlasts both delays, 1 and 0.5 s, to prove that hiding also cancels shows still pending.
    Wait(2);
    EXPECT_FALSE(hand->active());

    tutorial.ShowHandTutorial(0.5f);
    Wait(0.5);
    EXPECT_TRUE(hand->active());
    EXPECT_NEAR(hand->worldPosition().x, 1, 1e-4);

    // Hidden first, since the hand is still up from the step before and would hide whether the
    // completed tutorial blocks it.
    tutorial.HideHandTutorial();
    DataUser::Current().SetCompletedTutorial(true);
    tutorial.ShowHandTutorial(0);
    Wait(1);
    EXPECT_FALSE(hand->active());
}

TEST_F(UiTest, OfTwoQuickLanguageChoicesTheFirstIsKept) {
    Frames(2);
    LocalizationManager::Instance().ChangeLocale(2);
    // No frame has run since the first choice, so this one is dropped. The locale is read only
    // after a restart, which shows that choice 2, "ja", was saved as well.
    LocalizationManager::Instance().ChangeLocale(1);
    Frames(2);
    Restart();
    Boot();
    Frames(2);
    EXPECT_EQ(Locales::current().code, "ja");
    EXPECT_EQ(LocalizationManager::GetLocaleName(0), "English");
}

TEST_F(UiTest, ASceneChangeKeepsItsTimesAndTakesAllPresses) {
    SceneLoader& loader = SceneLoader::Current();
    scene::Register("Next", [](Node&) {});
    loader.FadeIn("Scenes/Next.scene");
    // What must hold at each time in seconds after FadeIn: the loading view covers the old scene,
    // the fade overlaps it from 1.5 to 2.15, and by 2.8 both are gone.
    const struct {
        double time;
        const char* scene;
        bool loading, fade;
    } moments[]{{0, "Test", true, false},    {1, "Test", true, false},   {1.35, "Next", true, false},
                {1.5, "Next", true, true},   {2.15, "Next", true, true}, {2.3, "Next", false, true},
                {2.65, "Next", false, true}, {2.8, "Next", false, false}};
    const double start = Time::now();
    for (const auto& moment : moments) {
        SCOPED_TRACE(moment.time);
        // Waits for what is left until a moment counted from the start, so that overshoot does not
        // add up from one wait to the next.
        Wait(start + moment.time - Time::now());
        EXPECT_EQ(scene::Name(), moment.scene);
        EXPECT_EQ(loader._loadingGo->active(), moment.loading);
        EXPECT_EQ(loader._fadeGo->active(), moment.fade);
        EXPECT_EQ(static_cast<bool>(ui::HitTest({2, -4})), moment.loading || moment.fade);
    }
}

}  // namespace
