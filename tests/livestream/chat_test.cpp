/*
 * Runs the stream's chat by itself and checks its rhythm, its reset and the fit of its texts,
 * together with two helpers for text width and viewer names. The fixture builds the chat on an
 * otherwise empty screen, and comments come only once spawning is enabled. Tests count them by
 * their sounds and by the newest bubble under the comment parent.
 */
#include "scenes/livestream/chat.h"

#include <set>

#include "core/save/data_user.h"
#include "engine/locale/locales.h"
#include "engine/ui/hit_test.h"
#include "support/core_test.h"

namespace {

struct ChatTest : CoreTest {
    ChatTest() {
        Boot();
        Enter([this](Node&, scenes::Interface& ui) { chat = scenes::Chat(ui.screens(), "chat", {}); });
    }

    const auto& Bubbles() const { return chat->_commentParent->children(); }

    /// How many comments come before the next donation.
    int CommentsBeforeDonation() {
        // A donation makes the comment sound too, so the name of the newest bubble tells them
        // apart, and the donation itself is not counted. A frame passes after each look, and there
        // is no time limit: with spawning disabled this would not return.
        for (int comments = 0;; Frames()) {
            if (std::ranges::count(events.Take("sound"), "comment") == 0) continue;
            if (Bubbles().back()->name() == "Donation") return comments;
            ++comments;
        }
    }

    Ref<CommentHandler> chat;
};

TEST_F(ChatTest, ADonationFollowsFiveCommentsAndThenEveryFiveToSeven) {
    // Nothing may come before spawning is enabled.
    Wait(2);
    EXPECT_TRUE(Bubbles().empty());

    chat->IsEnableToSpawnComment = true;
    const double began = Time::now();
    EXPECT_EQ(CommentsBeforeDonation(), 5);
    EXPECT_NEAR(Time::now() - began, 4, 0.15);

    std::set<int> gaps;
    // Twenty gaps are enough to expect each of 5, 6 and 7 at least once, and the set would also
    // reveal any other length.
    for (int donation = 0; donation < 20; ++donation) gaps.insert(CommentsBeforeDonation());
    EXPECT_EQ(gaps, (std::set{5, 6, 7}));

    chat->IsEnableToSpawnComment = false;
    Wait(6.1);
    EXPECT_TRUE(Bubbles().empty());
    // The first donation and the twenty after it bring 100 each: 21 * 100 = 2100.
    EXPECT_EQ(DataUser::Current().GetMoney(), 2100);
}

TEST_F(ChatTest, RefreshingBeginsTheCountAgain) {
    chat->IsEnableToSpawnComment = true;
    Wait(3);
    chat->Refresh();
    // Sounds made before the refresh are thrown away, or they would be counted as new comments.
    events.Take("sound");
    EXPECT_EQ(CommentsBeforeDonation(), 5);
}

TEST_F(ChatTest, EveryCommentFitsItsBubbleInEveryLanguage) {
    chat->SpawnCommentStart();
    Wait(0.5);
    CommentControl& bubble = *Bubbles().back()->Get<CommentControl>();
    // A bubble must not catch touches, so a hit test on its avatar finds nothing.
    EXPECT_FALSE(ui::HitTest(bubble.img_avatar->node().worldPosition()));

    for (int locale = 0; locale < std::ssize(Locales::available()); ++locale) {
        Locales::Select(locale);
        for (const std::string& table : {chat->_asset->CommentsLiveTable, chat->_asset->CommentsStartTable}) {
            for (const std::string& key : Locales::Keys(table)) {
                // One bubble is reused for all texts of both tables, so each is measured in the
                // same box, in whichever locale is selected.
                bubble.SetLocalizeString(key);
                EXPECT_FALSE(bubble.text_meshPro->paragraph().clipped) << bubble.text_meshPro->text();
            }
        }
    }
}

TEST_F(ChatTest, ATextBoxFollowsTheLengthOfItsTextUpToALimit) {
    Node& box = root().AddChild("box").SetSize({1, 70});
    for (const auto& [text, width] :
         {std::pair{"", 0}, {"Wow!", 160}, {"もぐもぐ", 160}, {"\U0001F354", 80}, {"Save me a bite", 324}}) {
        // At 40 a unit, "Wow!" gives 4 * 40 = 160. The Japanese word gives the same for its four
        // characters, so bytes are not what counts, while the emoji takes two units, as in UTF-16.
        // The last text would need 14 * 40 = 560 and is held at 324. The height stays 70.
        Utilities::WidthTextCalculator(box, text, 40, 324);
        EXPECT_EQ(box.size(), Vec2(width, 70)) << text;
    }
}

TEST(ViewerNameAsset, CuttingAppendsEveryPiece) {
    ViewerNameAsset names;
    names.Contents = {"Bo"};
    names.ViewerName = "Pia,,Gus,";
    names.Cut();
    // Names already there are kept, and empty pieces are too: the double comma gives one, and the
    // comma at the end another.
    EXPECT_EQ(names.Contents, (std::vector<std::string>{"Bo", "Pia", "", "Gus", ""}));
}

}  // namespace
