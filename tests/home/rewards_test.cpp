// The bonus's countdown and the lucky wheel.
#include <algorithm>
#include <map>

#include "ads/ironsource_ads_manager.h"
#include "core/flow/scene_loader.h"
#include "core/save/data_user.h"
#include "engine/base/time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "home/wheel/lucky_wheel_popup.h"
#include "support/game_test.h"

namespace {

// The record and the services are set before the home screen opens. No ad can be filled, so tests
// that need a rewarded spin switch on the ads manager's debug flag.
struct RewardsTest : GameTest {
    RewardsTest() {
        Play(R"(record DataUser {"CompletedTutorial": true}
                services {"consent": "granted", "fill": false}
                until tappable HomeScreen/luckyWheelButton)");
    }

    static int Money() { return DataUser::Current().GetMoney(); }
    LuckyWheelPopup& Wheel() { return *Find("LuckyWheelPopup").Get<LuckyWheelPopup>(); }
    void OpenWheel() { Play("tap luckyWheelButton\nuntil tappable LuckyWheelPopup/btnClose"); }

    int PrizeUnderThePointer() {
        // The winning slot is the one whose amount stands highest on the screen. Reading it from
        // the label's position keeps the expected prize independent of the wheel's own choice.
        const auto height = [](Ref<LuckyWheelNode> slot) { return slot->node().Find("amount").worldPosition().y; };
        return std::stoi(std::ranges::max(Wheel()._nodes, {}, height)->node().Find("amount").Get<Text>()->text());
    }
};

TEST_F(RewardsTest, TheBonusCountsOneMinuteThroughSceneChanges) {
    Play("tap bonusButton\nwait 0.5\ntap PopupBonus/receiveButton");
    const double began = Time::now();
    for (const char* scene : {GameConfig::BurgerGameScene, GameConfig::HomeScene}) {
        SceneLoader::Current().FadeIn(scene);
        Wait(10);
    }
    // The half second keeps the label away from a change of digit: 60 - 20.5 leaves 39.5 seconds,
    // shown as 00:39.
    Wait(0.5);
    Play("expect text bonusButton/txtCountdown 00:39\nexpect untappable bonusButton\nuntil tappable bonusButton");
    // The countdown must have gone on through both scene changes instead of starting again or
    // standing still.
    EXPECT_NEAR(Time::now() - began, 60, 0.1);
    Play("expect gone bonusButton/locked\nexpect shown bonusButton/notiIcon");
    EXPECT_EQ(Money(), 3000);
}

TEST_F(RewardsTest, TheWheelPaysWhatThePointerShowsOnceAnOpening) {
    IronsourceAdsManager::instance->isDebug = true;
    for (int spin = 0; spin < 8; ++spin) {
        const int before = Money();
        OpenWheel();
        // Only the first opening offers the free spin, the later ones go through an ad.
        Play(spin == 0 ? "tap spinFreeButton" : "tap LuckyWheelPopup/spinButton");
        Wheel()._spinButton->onClick.Raise();  // As a second ad's late callback would.
        // By now the wheel has stopped but the popup is still open, so the prize has to be read
        // before the next script waits for it to close.
        Wait(6.2);
        const int prize = PrizeUnderThePointer();
        // The extra three seconds would bring a second payment to light.
        Play("until tappable luckyWheelButton\nwait 3");
        ASSERT_EQ(Money(), before + prize);
    }
}

TEST_F(RewardsTest, ASpinIsPaidOnceThoughTheGamePausesOrQuits) {
    OpenWheel();
    Play("tap spinFreeButton\nwait 1\npause");
    // The balance began at zero, so all of it is the prize, already paid at the pause while the
    // wheel is still turning. After 1 + 5.2 seconds the pointer must agree with it.
    const int prize = Money();
    Play("resume\nwait 5.2");
    EXPECT_EQ(prize, PrizeUnderThePointer());
    Play("until tappable luckyWheelButton");
    EXPECT_EQ(Money(), prize);

    IronsourceAdsManager::instance->isDebug = true;
    OpenWheel();
    // The app restarts one second into the spin, so the prize must have been saved by then. Its
    // amount is not known here, hence the check for a larger balance.
    Play("tap LuckyWheelPopup/spinButton\nwait 1\nrestart\nuntil scene Home");
    EXPECT_GT(Money(), prize);
}

TEST_F(RewardsTest, ASpinThatCannotStartCostsNothing) {
    OpenWheel();
    // One empty config for each slot keeps the wheel complete but leaves nothing to draw. The
    // refused spin must use up neither the free turn nor the way out.
    Wheel().LoadConfig(std::vector<LuckyWheelRewardConfig>(Wheel()._nodes.size()));
    Play(R"(tap spinFreeButton
            expect event sound Spinning_Wheel 0
            expect tappable spinFreeButton
            expect tappable LuckyWheelPopup/btnClose)");
    EXPECT_TRUE(DataUser::Current().HasFirstLuckWheel());
}

using WheelDrawTest = EngineTest;

TEST_F(WheelDrawTest, FollowsTheRates) {
    LuckyWheelConfigSO wheel;
    // Without entries, or with rates that are all zero, there is no reward to return.
    EXPECT_FALSE(wheel.GetRandomReward());
    wheel.Configs = {{"never", 0}};
    EXPECT_FALSE(wheel.GetRandomReward());

    wheel.Configs = {{"never", 0}, {"often", 3}, {"nor this", 0}, {"seldom", 1}};
    std::map<std::string, int> drawn;
    for (int i = 0; i < 4000; ++i) ++drawn[wheel.GetRandomReward()->RewardId];
    // Checked before the next line, whose square brackets would add a missing key to the map.
    EXPECT_EQ(drawn.size(), 2u);
    // A rate of 1 out of 4 gives 1000 of 4000 draws. The standard deviation is about 27, so a
    // margin of 120 rarely fails by chance.
    EXPECT_NEAR(drawn["seldom"], 1000, 120);
}

}  // namespace
