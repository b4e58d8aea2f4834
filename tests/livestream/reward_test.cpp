/*
 * Checks what the popups at the end of a stream pay, count and unlock. Ending a stream enters a
 * fresh scene, builds both the completed and the level-up popup there and shows the first; the
 * tests then let time pass and raise the button events directly. The balance and the profile
 * outlive each scene, which is why the first test compares differences.
 */
#include "ads/ironsource_ads_manager.h"
#include "core/flow/game_session.h"
#include "core/progress/profile_manager.h"
#include "core/save/data_user.h"
#include "engine/ui/hit_test.h"
#include "livestream/reward/popup_level_up.h"
#include "scenes/livestream/reward_popups.h"
#include "support/core_test.h"

namespace {

using namespace Livestream;

// Fixes the audience, so that the labels have known values: 8,000 is 80 percent of it and 2,000
// the other 20.
class TenThousandViewers : public CompletedPopup {
    void ShowLiveCount() override { CountUp(10'000); }
};

struct RewardTest : CoreTest {
    RewardTest() {
        Boot();
        IronsourceAdsManager::instance->isDebug = true;
    }

    void EndStream() {
        Enter([this](Node&, scenes::Interface& ui) {
            popup = scenes::AddCompletedPopup<TenThousandViewers>(ui, "CompletedPopup");
            scenes::AddLevelUpPopup(ui);
        });
        popup->OnShow();
    }

    static int Money() { return DataUser::Current().GetMoney(); }

    Ref<CompletedPopup> popup;
};

TEST_F(RewardTest, TheAdPaysTheMultiplierUnderTheArrow) {
    // The plain reward is 500, so these amounts are 2, 3 and 5 times that. The arrow comes back:
    // at 1.5 seconds it is at 1000 again, and at 2.25 it pays what it did at 0.75.
    for (const auto& [seconds, amount] :
         {std::pair{0.1, 1000}, {0.55, 1500}, {0.75, 2500}, {1.5, 1000}, {2.25, 2500}}) {
        const int before = Money();
        EndStream();
        Wait(seconds);
        EXPECT_EQ(popup->_adsMoneyText->text(), std::to_string(amount));
        popup->_adsButton->onClick.Raise();
        // The scene is replaced straight after the press, so the amount must be credited without
        // the popup living on.
        Enter();
        EXPECT_EQ(Money() - before, amount) << seconds;
    }
}

TEST_F(RewardTest, TheFirstAnswerAlonePaysAndGivesExperience) {
    EndStream();
    Wait(2.1);
    EXPECT_EQ(popup->LiveCountText->text(), "8,000");
    EXPECT_EQ(popup->CommentCountText->text(), "2,000");

    popup->_rewardButton->onClick.Raise();
    EXPECT_FALSE(popup->_adsButton->interactable());
    popup->_adsButton->onClick.Raise();  // As an ad would answer that had closed just before.
    Wait(6);
    // Only the plain 500 may arrive; an accepted second answer would have added at least 1000.
    EXPECT_EQ(Money(), 500);
    EXPECT_EQ(ProfileManager::Current().User.Level, 2);
    EXPECT_TRUE(GameSession::Current().IsPlayAGame);
}

TEST_F(RewardTest, ALevelListsWhatItUnlocksOneByOneBurgerFirst) {
    EndStream();
    // The level is set before the popup is shown, as the list of gifts depends on it.
    ProfileManager::Current().User.Level = 3;
    const auto levelUp = UIManager::Instance().ShowPopup<PopupLevelUp>();
    const auto& cells = levelUp->_container->children();
    // The last cell is the newest. One is there at once and another follows within each 0.22
    // seconds, while the closing hint stays hidden until all three are out.
    for (const char* icon : {"burger/bottom_bun/melon_icon", "burger/top_bun/melon_icon", "tea/label/cherry"}) {
        EXPECT_EQ(cells.back()->Get<ItemGift>()->_icon->sprite().name(), icon);
        EXPECT_FALSE(ui::IsShown(*levelUp->_textBlank));
        Wait(0.22);
    }
    EXPECT_EQ(cells.size(), 3);
    EXPECT_TRUE(ui::IsShown(*levelUp->_textBlank));
}

}  // namespace
