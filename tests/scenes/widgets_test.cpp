/*
 * Builds widgets on a bare canvas and asks the engine how they behave, with no game scene around
 * them. Presses are judged by hit tests at points of the window, and words by whether their
 * paragraph is clipped.
 */
#include "scenes/widgets/widgets.h"

#include "engine/locale/locales.h"
#include "engine/scene/camera.h"
#include "engine/ui/hit_test.h"
#include "support/engine_test.h"

namespace {

using namespace engine;
using WidgetsTest = EngineTest;

TEST_F(WidgetsTest, ADialogShieldsTheWholeWindowWhateverItsShape) {
    Node& canvas = AddCanvas(root(), "Canvas", 0);
    const Button& behind = widgets::Action(canvas, "behind", {.label = "common.ok", .at = {0, -700}});
    const auto dialog = widgets::Dialog(canvas, "dialog", {.title = "common.ok"});

    // One wide window and one tall one. The points tried lie a pixel in from opposite corners,
    // such as (1, 1) and (1199, 799) in the first.
    for (const Vec2 window : {Vec2(1200, 800), Vec2(1080, 2340)}) {
        Camera::SetScreenSize(window);
        Frames();
        EXPECT_TRUE(ui::HitTest(Camera::ScreenToWorld({1, 1})));
        EXPECT_TRUE(ui::HitTest(Camera::ScreenToWorld(window - 1.f)));
        EXPECT_TRUE(ui::FindPressPoint(dialog.close->node()));
        EXPECT_FALSE(ui::FindPressPoint(behind.node()));
    }
    // The counter-check: once the dialog lets presses through, the button behind can be reached,
    // so it was the dialog that kept it from them and not its own place.
    dialog.root.Get<CanvasGroup>()->SetBlocksPresses(false);
    EXPECT_TRUE(ui::FindPressPoint(behind.node()));
}

TEST_F(WidgetsTest, TheAdBadgeHoldsItsWordInEveryLocale) {
    const Text& label = widgets::LabelOf(widgets::AdBadge(AddCanvas(root(), "Canvas", 0), "badge", {0, 0}));
    for (int locale = 0; locale < std::ssize(Locales::available()); ++locale) {
        // The badge is built once, and the same label is read right after each switch, with no
        // frame in between.
        Locales::Select(locale);
        EXPECT_FALSE(label.paragraph().clipped) << label.text();
    }
}

}  // namespace
