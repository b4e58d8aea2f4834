/*
 * Checks the viewer count and the money display on a single bare label. The fixture boots, enters
 * a scene and makes the label; each test then adds its panel to the label's node and points the
 * panel's text field at it, so the label's text is all that has to be read.
 */
#include "livestream/stream/panels.h"

#include <climits>

#include "engine/base/time.h"
#include "livestream/stream/livestream_game_manager.h"
#include "support/core_test.h"

namespace {

using namespace Livestream;

struct LivePanelsTest : CoreTest {
    LivePanelsTest() {
        Boot();
        Enter([this](Node&, scenes::Interface& ui) { label = widgets::Label(ui.screens(), "label", {}); });
    }

    Ref<Text> label;
};

TEST_F(LivePanelsTest, TheViewerCountWandersButStopsAtZero) {
    root().AddChild("stream").Add<LivestreamGameManager>().SetEnabled(false);
    auto& panel = label->node().Add<LivestreamPanel>();
    panel._txtViewCount = label;

    // A step in every frame, and a new audience whenever one has not left in a thousand.
    Time::SetScale(120);
    int lowest = INT_MAX;
    // The loop ends at the first value that is not positive. A count that slipped below zero would
    // end it too, and then fail the comparison with 0.
    for (int frame = 0; frame < 200'000 && lowest > 0; ++frame) {
        if (frame % 1000 == 0) {
            panel.OnHide();
            panel.OnShow();
        }
        Frames();
        lowest = std::min(lowest, std::stoi(label->text()));
    }
    EXPECT_EQ(lowest, 0);
}

TEST_F(LivePanelsTest, TheMoneyPanelFollowsTheBalanceWhileItIsEnabled) {
    auto& panel = label->node().Add<MoneyPanel>();
    panel._txtMoney = label;
    MoneyManager::Instance().UpdateMoney(1200);
    panel.SetEnabled(false);
    // The panel is disabled by now, so this change must not reach the label.
    MoneyManager::Instance().UpdateMoney(1);
    EXPECT_EQ(label->text(), "1200");
}

}  // namespace
