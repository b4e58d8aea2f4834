// What the player has to read is whole, keeps clear of its neighbours and is not covered, in every language.
#include <fmt/core.h>

#include <array>
#include <climits>

#include "engine/locale/locales.h"
#include "engine/scene/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "playtest/sight.h"
#include "support/game_test.h"

namespace {

using namespace engine;

// The position of a code here is the LocaleId that Home writes into the record, so the order has
// to match the game's own. The codes themselves only label failures.
constexpr std::array kLocales{"en", "es", "ja"};

/// The upright box around the corners of a rectangle in a node's space, in canvas pixels.
Rect CanvasBox(const Node& node, const Rect& local) {
    const Affine matrix = node.worldMatrix();
    // The box starts inside out, so the first corner sets both ends. All four corners are mapped
    // because a turn can make any of them the outermost: a square turned by 45 degrees has min and
    // max straight above each other, and those two alone would give a box of no width.
    Rect box{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Vec2 corner : {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
        const Vec2 point = matrix * corner * kPixelsPerUnit;
        box = {glm::min(box.min, point), glm::max(box.max, point)};
    }
    return box;
}

// Measures the ink rather than the node's rectangle, so spare room around a text does not count as
// crowding.
Rect InkOf(const Text& label) {
    return CanvasBox(label.node(), label.inkRect());
}

Rect BoundsOf(const Node& node) {
    return CanvasBox(node, node.rect());
}

/// Where two boxes overlap.
Rect Common(const Rect& a, const Rect& b) {
    // Boxes that do not overlap come out inverted: x spans of 0 to 10 and 15 to 20 give 15 to 10.
    // Check that Gap is below 0 before using the result.
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

/// How far apart two boxes are: below 0 where they overlap.
float Gap(const Rect& a, const Rect& b) {
    // The larger axis decides, since one free axis is enough to keep two boxes apart. Spans of 0
    // to 10 and 15 to 20 in x give max(-20, 5) = 5, however much they overlap in y. Boxes that
    // just touch give 0.
    const Vec2 apart = glm::max(a.min - b.max, b.min - a.max);
    return std::max(apart.x, apart.y);
}

// The margin applies per axis, and an exact fit passes. A margin of -INFINITY moves both limits of
// its axis out to infinity, which leaves that axis untested.
bool Inside(const Rect& inner, const Rect& outer, Vec2 margin) {
    return glm::all(glm::greaterThanEqual(inner.min, outer.min + margin)) &&
           glm::all(glm::lessThanEqual(inner.max, outer.max - margin));
}

std::string Describe(const Rect& box) {
    return fmt::format("({:.0f}, {:.0f})-({:.0f}, {:.0f})", box.min.x, box.min.y, box.max.x, box.max.y);
}

/// Every label on show, in tree order.
std::vector<const Text*> ShownLabels() {
    std::vector<const Text*> labels;
    const auto visit = [&labels](const auto& self, const Node& node) -> void {
        // An inactive node hides its whole branch, so the walk stops here. A node whose own label
        // is empty or unseen is still searched below.
        if (!node.active()) return;
        if (const Ref<Text> label = node.Get<Text>(); label && !label->text().empty() && playtest::Shown(node)) {
            // The pointer is borrowed from the scene, so the list is meant for use at once, before
            // the game runs on.
            labels.push_back(&*label);
        }
        for (const auto& child : node.children()) self(self, *child);
    };
    for (Node* each : scene::Roots()) visit(visit, *each);
    return labels;
}

class LayoutTest : public GameTest {
protected:
    // The extra fields are pasted in right after the LocaleId, so they have to open with a comma:
    // locale 1 with `, "Money": 0` plays `record DataUser {"LocaleId": 1, "Money": 0}`. Doubled
    // braces are how fmt writes a single one.
    void Home(int locale, const std::string& extra = "") {
        Play(fmt::format(R"(services {{"consent": "granted", "fill": false}}
                            record DataUser {{"LocaleId": {}{}}}
                            until tappable liveButton
                            wait 1)",
                         locale, extra));
    }
};

TEST_F(LayoutTest, MissionRowsShareOneSizeAndKeepClearOfTheirButtons) {
    for (int locale = 0; locale < std::ssize(kLocales); ++locale) {
        SCOPED_TRACE(kLocales[locale]);
        Home(locale, R"(, "CompletedTutorial": true)");
        Play("tap dailyButton\nuntil tappable PopupDailyMissions/btnClose");
        // Taken anew from the first row in each language, so languages may differ in size while
        // the seven rows of one may not.
        float size = 0;
        for (int row = 0; row < 7; ++row) {
            const Text& description = *Find(fmt::format("MissionItem[{}]/descriptionText", row)).Get<Text>();
            SCOPED_TRACE(description.text());
            const Node& button = Find(fmt::format("MissionItem[{}]/receiveButton", row));
            const Text& claim = *button.Find("face").Find("receiveText").Get<Text>();
            // Checked besides the distance, because a text that was cut short could keep clear of
            // the button easily.
            EXPECT_FALSE(description.paragraph().clipped);
            if (row == 0) size = description.paragraph().size;
            EXPECT_EQ(description.paragraph().size, size);
            EXPECT_GE(Gap(InkOf(description), BoundsOf(button)), 20) << Describe(InkOf(description));
            EXPECT_GE(Gap(InkOf(*Find(fmt::format("MissionItem[{}]/rewardText", row)).Get<Text>()), BoundsOf(button)),
                      20);
            EXPECT_FALSE(claim.paragraph().clipped);
            // The word leaves at least 24 pixels free at either side and 8 above and below.
            EXPECT_TRUE(Inside(InkOf(claim), BoundsOf(button), {24, 8}))
                << Describe(InkOf(claim)) << " in " << Describe(BoundsOf(button));
        }
    }
}

TEST_F(LayoutTest, TheMissionsRodLiesCentredOnItsCard) {
    Home(0, R"(, "CompletedTutorial": true)");
    Play("tap dailyButton\nuntil tappable PopupDailyMissions/btnClose");
    const Rect rod = BoundsOf(Find("PopupDailyMissions/header/rod"));
    const Rect card = BoundsOf(Find("PopupDailyMissions/panel"));
    // Only the sides count: the infinite negative margin lets the rod stand out above or below. On
    // a card from -500 to 500 the rod may reach from -492 to 492.
    EXPECT_TRUE(Inside(rod, card, {8, -INFINITY})) << Describe(rod) << " on " << Describe(card);
    EXPECT_NEAR(rod.center().x, card.center().x, 1);
}

TEST_F(LayoutTest, TheWalletShowsEveryBalanceWhole) {
    for (int locale = 0; locale < std::ssize(kLocales); ++locale) {
        // The balances run from one digit to the ten of 2147483647, the largest that an int can
        // hold.
        for (const int money : {0, 4250, 12'345'678, INT_MAX}) {
            SCOPED_TRACE(fmt::format("{} in {}", money, kLocales[locale]));
            Home(locale, fmt::format(R"(, "Money": {})", money));
            const Text& label = *Find("MoneyManager/moneyText").Get<Text>();
            EXPECT_EQ(label.text(), Locales::Number(money));
            EXPECT_FALSE(label.paragraph().clipped);
            // A long number may be set smaller to fit, but not below this size.
            EXPECT_GE(label.paragraph().size, 30);
            EXPECT_TRUE(Inside(InkOf(label), BoundsOf(Find("MoneyManager/counter/background")), Vec2(8)));
        }
    }
}

TEST_F(LayoutTest, TheHandPointsWithoutCoveringAWord) {
    const struct {
        int level;
        const char* target;
        // Further steps from the home screen to the place where the hand is looked for. The
        // default plays an empty script.
        const char* then = "";
    } cases[]{
        {1, "liveButton"},
        {2, "jobButton"},
        {3, "restaurantButton"},
        {2, "btnStart", "tap jobButton\nuntil shown PopupIntroduce/handTutorial"},
    };
    for (int locale = 0; locale < std::ssize(kLocales); ++locale) {
        for (const auto& [level, target, then] : cases) {
            SCOPED_TRACE(fmt::format("{} at level {} in {}", target, level, kLocales[locale]));
            // Stored before Home, so that the home screen comes up at this level.
            Play(fmt::format("pref profile_data {{\"Level\": {}}}", level));
            Home(locale, R"(, "CompletedTutorial": false)");
            Play(then);
            // A hand that is out of sight could pass the distance checks below without pointing at
            // anything.
            ASSERT_TRUE(playtest::Shown(Find("handTutorial/glove")));
            // All through a tap.
            for (int step = 0; step < 10; ++step) {
                // Measured afresh at each step because the glove can move. Ten steps of 0.1 cover
                // one second.
                const Rect hand = BoundsOf(Find("handTutorial/glove"));
                const Node& pointed = Find(target);
                // The position of the hand's root marks the spot, not the glove. The inverse
                // matrix brings it into the target's own space, where its rectangle is upright
                // even if the target is turned or scaled.
                EXPECT_TRUE(
                    pointed.rect().Contains(pointed.worldMatrix().Inverse() * Find("handTutorial").worldPosition()));
                for (const Text* label : ShownLabels()) {
                    EXPECT_GT(Gap(hand, InkOf(*label)), 0) << label->text() << " under " << Describe(hand);
                }
                Wait(0.1);
            }
        }
    }
}

TEST_F(LayoutTest, TheJobsIntroductionDimsTheBoardButLeavesTheWayBack) {
    Play("pref profile_data {\"Level\": 2}");
    Home(0);
    Play("tap jobButton\nuntil tappable PopupIntroduce/btnStart");
    // Two opposite corners in canvas pixels. HitTest takes world units, hence the division.
    for (const Vec2 corner : {Vec2(-530, -900), Vec2(530, 500)}) {
        const Ref<Node> hit = ui::HitTest(corner / kPixelsPerUnit);
        ASSERT_TRUE(hit);
        EXPECT_TRUE(hit->IsInside(Find("PopupIntroduce"))) << hit->Path();
    }
    // The way home leads through btnBack, so this fails if the introduction shields it too.
    Play("tap btnBack\nuntil scene Home");
}

/// The order of the canvas that a node is drawn among.
int CanvasOrderOf(const Node& node) {
    // The walk starts at the node itself and ends at the nearest canvas, so a nested canvas
    // overrides those around it.
    for (const Node* each = &node; each; each = each->parent()) {
        if (const Ref<Canvas> canvas = each->Get<Canvas>()) return canvas->order();
    }
    return INT_MIN;
}

TEST_F(LayoutTest, ACardThatComesThroughTheTopRowPassesInFrontOfIt) {
    // The cases share one game and depend on this order: the first opens the introduction, the
    // second starts the job from it, and the third serves that job to its end.
    const struct {
        const char* name;
        const char* to;
        const char* card;
        const char* until;
    } cases[]{
        {"the job's introduction coming", "tap jobButton\nuntil shown PopupIntroduce", "PopupIntroduce/panel",
         "tappable PopupIntroduce/btnStart"},
        {"the job's introduction going", "tap PopupIntroduce/btnStart", "PopupIntroduce/panel", "gone PopupIntroduce"},
        {"the job's printer",
         "include steps/serve_3.play\ninclude steps/serve_the_rest.play\nuntil shown vipArrival\n"
         "include steps/serve_6.play\nuntil shown PopupCompleted/printer",
         "PopupCompleted/printer/body", "tappable PopupCompleted/btnConfirm"},
    };
    Play("pref profile_data {\"Level\": 2}");
    Home(0, R"(, "CompletedTutorial": true)");
    for (const auto& [name, to, card, until] : cases) {
        SCOPED_TRACE(name);
        Play(to);
        int crossings = 0;
        // Samples at 1/60 second until the closing expectation holds, for at most 600 frames or
        // ten seconds. The expectation is tried before Find, so a popup that has gone is not
        // looked up again.
        for (int frame = 0; frame < 600 && !ErrorOf(std::string("expect ") + until).empty(); ++frame) {
            const Node& moving = Find(card);
            for (const std::string piece : {"MoneyManager/counter", "btnBack"}) {
                // An empty error means that the expectation holds, so this passes over a piece or
                // a card that is out of sight.
                if (!ErrorOf("expect shown " + piece).empty() || !playtest::Shown(moving)) continue;
                const Node& top = Find(piece);
                const Rect both = Common(BoundsOf(moving), BoundsOf(top));
                // Edges that only touch are no crossing. Past this line the common box is a proper
                // one, with a centre that can be pressed.
                if (Gap(BoundsOf(moving), BoundsOf(top)) >= 0) continue;
                ++crossings;
                EXPECT_GT(CanvasOrderOf(moving), CanvasOrderOf(top)) << piece << " over " << Describe(both);
                // A press there reaches the card, and does not leave the job.
                if (piece != "btnBack") continue;
                const Ref<Node> hit = ui::HitTest(both.center() / kPixelsPerUnit);
                EXPECT_TRUE(hit && hit->IsInside(moving)) << piece << " takes a press at " << Describe(both);
            }
            Wait(1.0 / 60);
        }
        // A card that met neither piece would get through the loop without a single check.
        EXPECT_GT(crossings, 0);
    }
}

TEST_F(LayoutTest, TheBonusCardHoldsItsAdOrClosesUpWithout) {
    // The network goes as the card opens, before the answer to its request comes back.
    const struct {
        const char* name;
        const char* consent;
        bool fill;
        bool online;
    } cases[]{
        {"with an ad", "granted", true, true},
        {"without ads", "refused", true, true},
        {"with no fill", "granted", false, true},
        {"offline", "granted", true, false},
    };
    for (const auto& [name, consent, fill, online] : cases) {
        SCOPED_TRACE(name);
        // An ad is expected only when consent, a fill and the network all come together.
        const bool ads = fill && online && std::string_view(consent) == "granted";
        Play(fmt::format(R"(services {{"consent": "{}", "fill": {}}}
                            record DataUser {{"CompletedTutorial": true}}
                            until tappable bonusButton
                            tap bonusButton
                            network {}
                            wait 1.5)",
                         consent, fill, online ? "on" : "off"));
        const Rect card = BoundsOf(Find("PopupBonus/panel"));
        // The height of this button above the card's foot tells whether the card closed up: it
        // stays under 260 with an ad and under 100 without.
        const Rect receive = BoundsOf(Find("PopupBonus/receiveButton"));
        // The ad's presence has to match in both directions, and the Find below relies on it.
        ASSERT_EQ(ErrorOf("expect shown PopupBonus/nativeAd").empty(), ads);
        if (ads) {
            const Rect ad = BoundsOf(Find("PopupBonus/nativeAd"));
            EXPECT_TRUE(Inside(ad, card, Vec2(30))) << Describe(ad) << " in " << Describe(card);
            EXPECT_GT(Gap(ad, receive), 30);
        }
        // No empty band at the foot of the card, and no grey place of an ad that will not come, here or at home.
        EXPECT_LT(receive.min.y - card.min.y, ads ? 260 : 100);
        EXPECT_EQ(ErrorOf("expect gone PopupBonus/load"), "");
        // Closing the card lets the next case open it afresh, and brings back the home screen for
        // the check that follows.
        Play("network on\nuntil tappable PopupBonus/buttonClose\ntap PopupBonus/buttonClose\nuntil gone PopupBonus");
        if (!ads) {
            EXPECT_EQ(ErrorOf("expect gone HomeScreen/load"), "");
        }
    }
}

TEST_F(LayoutTest, TheBonusCardMakesRoomForAnAdThatComesAtLast) {
    Play(R"(services {"consent": "granted", "fill": true}
            record DataUser {"CompletedTutorial": true}
            until tappable bonusButton
            tap bonusButton
            network off
            wait 1
            network on
            until tappable PopupBonus/buttonClose)");
    const Node& card = Find("PopupBonus/panel");
    const Node& receive = Find("PopupBonus/receiveButton");
    // Reads the live nodes at each call, because the card changes between the two checks. Boxes
    // stored beforehand would still give the old distance.
    const auto foot = [&] { return BoundsOf(receive).min.y - BoundsOf(card).min.y; };
    EXPECT_LT(foot(), 100);
    // The next try finds the network, and the card opens for the ad while it is on show.
    Play("until shown PopupBonus/nativeAd 10\nwait 1");
    // The two bounds, under 100 and over 200, lie apart so that a card which stays as it was
    // cannot meet both.
    EXPECT_GT(foot(), 200);
    EXPECT_TRUE(Inside(BoundsOf(Find("PopupBonus/nativeAd")), BoundsOf(card), Vec2(30)));
}

}  // namespace
