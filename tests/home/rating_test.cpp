/*
 * Follows the rating popup, which comes up on returning home after a game, and the review request
 * behind it. The fixture fakes that return by setting a session flag during loading. One test goes
 * through the stars and the buttons, the other starts the review directly and watches for a prompt
 * or a store page.
 */
#include "core/flow/game_session.h"
#include "core/save/data_user.h"
#include "home/rating/rate_us.h"
#include "support/game_test.h"

namespace {

struct RatingTest : GameTest {
    void ComeHomeFromAStream(const std::string& review = "ok") {
        Play(R"(pref profile_data {"Level": 2})");
        Play(fmt::format(R"(services {{"consent": "granted", "fill": false, "review": "{}"}})", review));
        Play("expect scene Loading");
        // Set while the loading scene is still up, so that the home screen finds it on arrival.
        GameSession::Current().IsPlayAGame = true;
        Play("until shown RateUs/panel\nwait 1");
    }

    void RequestReview() { Find("RateUs/reviewClient").Get<ReviewClient>()->StartRequestReview(); }
};

TEST_F(RatingTest, StarsLightInTurnAndOnlyTheRateButtonCounts) {
    ComeHomeFromAStream();
    // Stars are counted from 0, so star[2] lights three of them, and not at once: right after the
    // tap it is still off. The rate button waits for them.
    Play(R"(expect untappable btnRate
            tap RateUs/star[2]
            expect sprite starImage[2] ui/star_off
            until tappable btnRate 0.6
            expect sprite starImage[2] ui/star_on
            expect sprite starImage[3] ui/star_off
            tap RateUs/btnClose
            until gone RateUs/panel)");
    // Closing the popup after choosing stars does not count as a rating, so the record stays
    // unset.
    EXPECT_FALSE(DataUser::Current().HasRateUs());

    // Showing the same popup again must clear the stars of the first visit and lock the button.
    Find("RateUs").Get<RateUs>()->OnShow();
    Play(R"(expect sprite starImage[0] ui/star_off
            wait 0.5
            expect untappable btnRate
            tap RateUs/star[4]
            until tappable btnRate
            tap btnRate
            expect untappable btnRate
            wait 1.2
            expect shown RateUs/panel
            until gone RateUs/panel 0.3
            expect gone ReviewPrompt
            expect record DataUser IsRateUs true)");
}

TEST_F(RatingTest, TheStorePageOpensOnlyIfTheReviewFails) {
    ComeHomeFromAStream();
    RequestReview();
    Play("until shown ReviewPrompt/card\ntap ReviewPrompt/submit\nwait 1\nexpect gone ReviewPrompt");
    EXPECT_TRUE(events.Take("url").empty());

    for (const char* error : {"request_error", "launch_error"}) {
        // The review outcome is part of the services, so each error needs a fresh arrival.
        ComeHomeFromAStream(error);
        RequestReview();
        Play("wait 1\nexpect gone ReviewPrompt");
        EXPECT_EQ(events.Take("url"), std::vector<std::string>{"market://details?id=games.snackcast"}) << error;
    }
}

}  // namespace
