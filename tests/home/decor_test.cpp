/*
 * Plays through the decoration sheet on the home screen: the catalogue's consistency, old records,
 * buying with money and unlocking by ad. Scripts set the services and the saved record, open the
 * sheet and tap its items, while the C++ side changes money or ad behaviour between them. Results
 * are read from the texts on the items, the saved record, the mission counters and the skin of the
 * streamer, named as character/outfit.
 */
#include <fmt/core.h>

#include "ads/ironsource_ads_manager.h"
#include "core/flow/game_session.h"
#include "core/money/money_manager.h"
#include "core/progress/daily_mission_manager.h"
#include "engine/skeleton/skeleton.h"
#include "home/decor/data_decor.h"
#include "home/decor/decor_asset.h"
#include "support/game_test.h"

namespace {

using namespace Decor;

class DecorTest : public GameTest {
protected:
    // Doubled braces are literal ones for the formatter, and withAds is passed first because
    // "fill" precedes the money in the script. The tutorial is marked as completed so that the
    // side buttons are there.
    void OpenSheet(int money, bool withAds = false) {
        Play(fmt::format(R"(services {{"consent": "granted", "fill": {}}}
                            record DataUser {{"CompletedTutorial": true, "Money": {}}}
                            until tappable decorButton
                            tap decorButton
                            wait 0.5)",
                         withAds, money));
    }

    static Skeleton& streamer() { return *GameSession::Current().MainCharacter()->Get<Skeleton>(); }
    static int Progress(int mission) { return DailyMissionManager::Current().User.GetProgressOfMission(mission); }
};

TEST_F(DecorTest, TheCatalogueLinesUp) {
    OpenSheet(0);
    const auto& categories = DecorAsset::Current().CategoryAssets;
    for (const CategoryAsset& category : categories) {
        // Option 0 is skipped because it is owned from the start and needs no fair price.
        for (int i = 1; i < category.GetOptionDataCount(); ++i) {
            const OptionData& option = category.GetOptionDataByIndex(i);
            const bool fair = option.UnlockType == EUnlockType::Ads ? option.Price == 0
                                                                    : option.Price >= 1500 && option.Price <= 12000;
            EXPECT_TRUE(fair) << category.Name << ' ' << option.ID;
        }
    }
    const CategoryAsset& characters = categories[kCharacterCategory];
    for (const OptionData& character : characters.OptionDatas) {
        // A saved choice is an id while the list is read by index, so the two must agree for
        // characters.
        EXPECT_EQ(characters.GetOptionDataIndex(character), character.ID) << "avatars are listed by their id";
        for (const OptionData& outfit : categories[kOutfitCategory].OptionDatas) {
            // Skins are looked up by the joined name, so a new character needs one for each
            // outfit, and a new outfit one for each character.
            EXPECT_NO_THROW(streamer().SetSkin(character.SkinName + "/" + outfit.SkinName));
        }
    }
}

TEST_F(DecorTest, AnOldRecordIsExtendedAndAVanishedChoiceFallsBack) {
    // This record knows only two categories, and 77 is an outfit the catalogue does not have.
    // Loading must keep character 3, put outfit 0 in place of 77 and append the other categories,
    // of which the one at index 3 is checked.
    Play(R"(record Decor.DataDecor {"CategoryDataList": [{"SelectedItemID": 3, "UnlockedItems": [0, 3]}, )"
         R"({"SelectedItemID": 77, "UnlockedItems": [77]}]})");
    OpenSheet(0);
    EXPECT_EQ(streamer().skinName(), "poppy/hoodie");
    Play(R"(tap CategoryItem[1]/button
            expect text OptionItem[0]/txtStatus In use
            tap CategoryItem[3]/button
            expect text OptionItem[0]/txtStatus In use
            expect record Decor.DataDecor CategoryDataList/3/ID 3)");
    // Falling back to a default is not a choice by the player and must not advance the mission.
    EXPECT_EQ(Progress(DailyMission::kChooseDecor), 0);
}

TEST_F(DecorTest, AnOptionOpensAtItsPriceAndIsChargedOnce) {
    // The option costs 4000, so the player is one coin short. Adding 1 makes it affordable, and
    // another 5000 brings the balance to 9000, of which 5000 must remain after a single charge.
    OpenSheet(3999);
    Play("expect untappable OptionItem[1]/btnBuy\nexpect gone OptionItem[1]/iconNoti");
    MoneyManager::Instance().UpdateMoney(1);
    Play("expect shown OptionItem[1]/iconNoti");
    MoneyManager::Instance().UpdateMoney(5000);
    // The same point is tapped twice in a row, so a second tap that bought or chose again would
    // show in the balance or in the counters below.
    Play(R"(tap OptionItem[1]/btnBuy
            wait 0.5
            tap 540 1260
            tap 540 1260
            wait 0.5
            expect record DataUser Money 5000
            expect text OptionItem[0]/txtStatus Owned
            expect text OptionItem[1]/txtStatus In use)");
    EXPECT_EQ(Progress(DailyMission::kBuyWithMoney), 1);
    EXPECT_EQ(Progress(DailyMission::kChooseDecor), 1);
}

TEST_F(DecorTest, AnAdOptionStaysLockedWithoutAnAdAndIsFreeWithOne) {
    OpenSheet(100);
    // No ad can be filled here, so the tap must leave the option locked.
    Play("tap OptionItem[2]/btnBuy\nwait 1");
    EXPECT_FALSE(DataDecor::Current().HasUnlockedItem(kCharacterCategory, 2));

    // With this flag the reward comes without an ad being shown. The 100 coins lie below the
    // lowest price of 1500, so no priced option can keep the category's badge up once option 2 is
    // open.
    IronsourceAdsManager::instance->isDebug = true;
    Play("expect shown CategoryItem[0]/iconNoti\ntap OptionItem[2]/btnBuy\nexpect gone CategoryItem[0]/iconNoti");
    Play("expect record DataUser Money 100");
    EXPECT_EQ(streamer().skinName(), "kai/hoodie");
    EXPECT_EQ(Progress(DailyMission::kBuyWithMoney), 0);
}

TEST_F(DecorTest, AnAdsRewardGoesToWhatWasAskedForThoughTheTabHasChanged) {
    OpenSheet(0, true);
    // The tab is changed right after the ad closes, before its reward has arrived. Were the reward
    // tied to the open tab, it would unlock outfit 2 instead of character 2.
    Play(R"(wait 2
            tap OptionItem[2]/btnBuy
            until tappable FullScreenAd/close 5
            tap FullScreenAd/close
            tap CategoryItem[1]/button)");
    ASSERT_EQ(streamer().skinName(), "mimi/hoodie") << "the reward is still to come";
    Wait(0.3);
    EXPECT_EQ(streamer().skinName(), "kai/hoodie");
    Play(R"(expect text OptionItem[0]/txtStatus In use
            expect tappable OptionItem[2]/btnBuy
            tap CategoryItem[0]/button
            expect text OptionItem[2]/txtStatus In use)");
}

}  // namespace
