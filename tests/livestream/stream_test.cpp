/*
 * Plays live streams from the home scene and checks eating, drinking, the gift, ads and the way a
 * stream ends. Most tests enter the first stream through shared step scripts, which cook and open
 * it, and then mix pointer moves with looks at the streamer's state and the mission progress. A
 * stream is over when its dishes are finished, and the gift popup can come in between, so the
 * order of the steps decides which popup appears. Touch positions depend on the mouth, and waits
 * are set just before and after the moment in question.
 */
#include "ads/ironsource_ads_manager.h"
#include "core/character/motion_state_machine.h"
#include "core/flow/game_config.h"
#include "core/flow/scene_loader.h"
#include "core/progress/daily_mission_manager.h"
#include "engine/locale/locales.h"
#include "livestream/stream/livestream_game_manager.h"
#include "support/game_test.h"

namespace {

using namespace Livestream;

struct StreamTest : GameTest {
    void EnterFirstStream() {
        Play("include steps/to_home.play\ninclude steps/to_first_stream.play");
        // Switched on here and not in the fixture, because one test below needs real ads that have
        // to be closed.
        IronsourceAdsManager::instance->isDebug = true;
    }

    static int Progress(int mission) { return DailyMissionManager::Current().User.GetProgressOfMission(mission); }
    static MotionStateMachine& streamer() { return MotionStateMachine::OfMainCharacter(); }
};

TEST_F(StreamTest, TheExtraBurgerIsBehindItsAdAndThenHasToBeEatenToo) {
    EnterFirstStream();
    const Vec2 plate = Find("burgerAds").worldPosition();
    Play("press burgerContainer\nmove characterMouth");
    // Dragging towards the mouth must leave the burger where it is until its ad has been seen.
    EXPECT_EQ(Find("burgerAds").worldPosition(), plate);
    Play("release\ntap btnAds\nexpect gone btnAds");

    Play("include steps/drink_tea.play\ninclude steps/decline_gift.play\ninclude steps/eat_first_burger.play");
    Wait(1.2);
    EXPECT_EQ(streamer().GetCurrentState(), &streamer().CoughState);
    // The gift was declined already and must not be offered again, and the burger from the ad is
    // still uneaten, so the stream may not end.
    Play("expect gone GiftPopup\nwait 5\nexpect gone CompletedPopup");

    // A second to swallow, and three for the last reaction.
    Play("include steps/eat_burger.play\nwait 3.5\nexpect gone CompletedPopup\nuntil shown CompletedPopup 0.5");
    EXPECT_EQ(Progress(DailyMission::kEndLiveStream), 1);
    // A declined gift does not count towards the mission.
    EXPECT_EQ(Progress(DailyMission::kClaimGift), 0);

    const int audience = scene::FindFirst<LivestreamGameManager>()->CurrentView();
    // The count-up needs about two seconds. Of an audience of 1,000, the popup would show 800 as
    // viewers and 200 as comments.
    Play("wait 2.1\nexpect text LiveCountText " + Locales::Number(std::lround(audience * 0.8)));
    Play("expect text CommentCountText " + Locales::Number(std::lround(audience * 0.2)));
}

TEST_F(StreamTest, SheDrinksOnlyWhileTheStrawIsAtHerMouth) {
    EnterFirstStream();
    Play("press BubbleTeaCup\nbring Tip characterMouth\nwait 1");
    EXPECT_EQ(streamer().GetCurrentState(), &streamer().DrinkState);
    // Four seconds are longer than the rest of the drink takes, so a streamer who went on drinking
    // without the straw would have brought up the gift.
    Play("move 900 1400\nwait 4\nexpect gone GiftPopup");
    EXPECT_EQ(streamer().GetCurrentState(), &streamer().IdleState);
    // Once the straw is back, the cup is emptied between 1.7 and 2.1 seconds later.
    Play("bring Tip characterMouth\nwait 1.7\nexpect gone GiftPopup\nuntil shown GiftPopup 0.4");
    EXPECT_EQ(streamer().GetCurrentState(), &streamer().HappyState);
}

TEST_F(StreamTest, ADishThatIsLetGoDuringAPauseGoesBackToTheTable) {
    EnterFirstStream();
    const Vec2 coaster = Find("BubbleTeaCup").worldPosition();
    // The release falls into the pause, when the game's time stands still. If it were lost, she
    // would go on drinking after the resume and the gift would appear within the four seconds.
    Play(
        "press BubbleTeaCup\nbring Tip characterMouth\nwait 0.5\npause\nrelease\nresume\nwait 4\nexpect gone "
        "GiftPopup");
    EXPECT_EQ(Find("BubbleTeaCup").worldPosition(), coaster);
}

TEST_F(StreamTest, AStrawThatTouchesHerLipsAnywhereIsDrunkFrom) {
    EnterFirstStream();
    // Her mouth is at 540 920.
    for (const auto& [point, drinks] : {std::pair{"540 965", true},
                                        {"540 850", true},
                                        {"490 920", true},
                                        {"590 950", true},
                                        {"540 1000", false},
                                        {"540 810", false},
                                        {"620 920", false}}) {
        Play(fmt::format("press BubbleTeaCup\nbring Tip {}\nwait 0.1", point));
        EXPECT_EQ(streamer().GetCurrentState() == &streamer().DrinkState, drinks) << point;
        // Letting go ends the drink, so each point starts from a streamer who is not drinking.
        Play("release\nwait 0.1");
    }
}

TEST_F(StreamTest, ADishThatIsFinishedAfterTheEndDoesNotEndItAgain) {
    EnterFirstStream();
    auto& stream = *scene::FindFirst<LivestreamGameManager>();
    Play("tap btnAds");
    // The tap has already freed the burger. Taking the flag back lets the test itself choose the
    // moment of the ad's answer.
    stream.SetHasItemAds(false);
    Play(R"(include steps/eat_first_burger.play
            include steps/decline_gift.play
            include steps/eat_burger.play
            press BubbleTeaCup
            bring Tip characterMouth 0.1
            wait 1)");
    // As an ad would answer that had closed just before the end; she is still drinking.
    stream.SetHasItemAds(true);
    // The four seconds after the popup leave time for a second ending to show itself in the
    // mission progress or in the log.
    Play("wait 3\nexpect shown CompletedPopup\nwait 4");
    EXPECT_TRUE(stream.IsDone());
    EXPECT_EQ(Progress(DailyMission::kEndLiveStream), 1);
    Play(R"(expect event log "End game" 1)");
}

TEST_F(StreamTest, TheGiftSilencesTheChatAndPaysWhatItSays) {
    EnterFirstStream();
    // The events are cleared once the gift is shown, so the silence is measured from there. The
    // close button comes 2.5 to 2.7 seconds later, and the comments are heard again only after the
    // gift has been received.
    Play(R"(include steps/eat_first_burger.play
            until shown GiftPopup
            events
            wait 2.5
            expect gone GiftPopup/closeButton
            until tappable GiftPopup/closeButton 0.2
            expect event sound comment 0
            expect text rewardText 600
            tap GiftPopup/receiveButton
            expect gone GiftPopup
            wait 3
            expect event sound comment
            expect record DataUser Money 600)");
    EXPECT_EQ(Progress(DailyMission::kClaimGift), 1);
}

TEST_F(StreamTest, AStreamThatEndsBehindTheGiftStaysEnded) {
    EnterFirstStream();
    // The last of the tea finishes the stream while the gift is still open. Closing the gift must
    // then not bring the chat back, and the reward button has to be within reach.
    Play(R"(press BubbleTeaCup
            bring Tip characterMouth
            wait 1.5
            release
            include steps/eat_first_burger.play
            include steps/drink_tea.play
            until gone LivestreamScreen
            tap GiftPopup/closeButton
            events
            wait 6
            expect event sound comment 0
            expect tappable rewardButton)");
}

TEST_F(StreamTest, PressingAgainBeforeAnAdHasAnsweredPaysNothingMore) {
    // The debug flag is left alone here, so each ad fills the screen and has to be closed. Between
    // that and the reward, the buttons must refuse another press. The 1700 are 600 for the gift,
    // 1000 for the ad and 100 from the donation; a reward paid twice would show in the sum.
    Play(R"(services {"consent": "granted"}
            until scene Home
            include steps/to_first_stream.play
            include steps/eat_first_burger.play
            until tappable receiveButton
            tap receiveButton
            until tappable FullScreenAd/close
            tap FullScreenAd/close
            expect untappable receiveButton
            until gone GiftPopup
            include steps/drink_tea.play
            until tappable adsButton
            tap adsButton
            until tappable FullScreenAd/close
            tap FullScreenAd/close
            expect untappable rewardButton
            expect untappable adsButton
            until shown PopupLevelUp
            wait 5
            expect text PopupLevelUp/level Lv.2
            expect text adsMoneyText 1000
            expect record DataUser Money 1700)");  // The gift, a donation and the ad's reward.
}

TEST_F(StreamTest, WithNothingCookedItSaysSoAndTakesNoTouches) {
    Play("include steps/to_home.play");
    // Goes straight to the stream without cooking first, so there is no dish to set up.
    SceneLoader::Current().FadeIn(GameConfig::LiveStreamScene);
    Play("until scene Livestream\nwait 3\ntap 540 1500\nexpect gone LivestreamScreen");
    EXPECT_TRUE(log.Logged("Error khi init livestream ne : "));
}

}  // namespace
