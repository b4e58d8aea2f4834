/*
 * Covers the saved sound switches and the language switch. The first tests boot only the core and
 * compare the audio manager with what the user record or the preferences hold. The language test
 * tours the home screen, the three games and the stream, opens the settings in each, and looks for
 * Japanese characters left in any text after switching to English.
 */
#include <algorithm>

#include "core/save/data_user.h"
#include "engine/storage/preferences.h"
#include "engine/text/utf8.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_manager.h"
#include "scenes/common/settings_popup.h"
#include "support/core_test.h"
#include "support/game_test.h"

namespace {

using SettingsTest = CoreTest;

TEST_F(SettingsTest, SavedSwitchesHoldBeforeAnyPopupIsSetUp) {
    Boot();
    DataUser::Current().SetMusic(false);
    DataUser::Current().SetSound(false);
    // The restart drops the state in memory, so the mutes seen after booting can come only from
    // the saved record.
    Restart();
    Boot();
    EXPECT_TRUE(AudioManager::Instance().IsMuteMusic());
    EXPECT_TRUE(AudioManager::Instance().IsMuteSound());
}

TEST_F(SettingsTest, SwitchesCanLiveInPreferencesOfTheirOwn) {
    Boot();
    Preferences::SetInt("IsSoundOn", 0);
    Ref<PopupSetting> settings;
    Enter([&](Node&, scenes::Interface& ui) {
        settings = scenes::AddSettingsPopup(ui);
        // Set while the interface is being built, so the popup already has it when it starts and
        // reads its switches. Sound was stored as 0, and music, which has no key yet, counts as
        // on.
        settings->_isOnlyOnLocal = true;
    });
    EXPECT_TRUE(AudioManager::Instance().IsMuteSound());
    EXPECT_FALSE(AudioManager::Instance().IsMuteMusic());

    settings->_music.button->onClick.Raise();
    EXPECT_TRUE(AudioManager::Instance().IsMuteMusic());
    // The default of 1 makes sure that a 0 was really stored. The user record below must stay as
    // it was.
    EXPECT_EQ(Preferences::GetInt("IsMusicOn", 1), 0);
    EXPECT_TRUE(DataUser::Current().HasMusic());
}

struct LanguageTest : GameTest {
    /// Those of closed popups too.
    static std::vector<std::string> JapaneseTexts() {
        // The range runs from hiragana through katakana to the common kanji, so Latin letters and
        // digits, as in "Lv.4", do not count.
        const auto isJapanese = [](char32_t character) { return character >= U'ぁ' && character <= U'龯'; };
        std::vector<std::string> texts;
        for (const Ref<Text>& label : scene::FindAll<Text>()) {
            if (std::ranges::any_of(utf8::Decode(label->text()), isJapanese)) texts.push_back(label->text());
        }
        return texts;
    }

    void PressInSettings(const std::string& opener, const std::string& arrow) {
        Play(fmt::format("until tappable {0}\ntap {0}\nuntil tappable PopupSetting/closeButton", opener));
        // The short wait is deliberate: the texts have to follow almost at once, with the popup
        // still open.
        Play("tap " + arrow + "\nwait 0.05");
    }

    void CloseSettings() { Play("tap PopupSetting/closeButton\nuntil gone PopupSetting/panel"); }

    /// From Japanese to English, and back again.
    void ExpectEveryTextFollows(const std::string& opener) {
        SCOPED_TRACE(scene::Name());
        // Without some Japanese to begin with, the empty lists expected below would prove nothing.
        ASSERT_FALSE(JapaneseTexts().empty());
        PressInSettings(opener, "languageRightButton");
        // Comparing with an empty list, rather than asking whether it is empty, prints the texts
        // that were missed.
        EXPECT_EQ(JapaneseTexts(), std::vector<std::string>{});
        CloseSettings();
        // Looked at once more because closing the popup may bring other texts back.
        EXPECT_EQ(JapaneseTexts(), std::vector<std::string>{});
        // Returning to Japanese gives the next scene the same starting point.
        PressInSettings(opener, "languageLeftButton");
        CloseSettings();
    }
};

TEST_F(LanguageTest, EveryTextFollowsAtOnceWhereverTheSettingsOpen) {
    // Locale 2 is Japanese, and the right arrow leads from it to English.
    Play(R"(services {"consent": "granted"}
            record DataUser {"CompletedTutorial": true, "LocaleId": 2}
            until tappable liveButton
            wait 3  # for the ads)");
    ExpectEveryTextFollows("settingButton");

    Play("include steps/to_home.play\ninclude steps/start_run.play");
    ExpectEveryTextFollows("btnSettings");
    Play(R"(include steps/make_tea.play
            until tappable ScreenComplete/btnNext
            tap ScreenComplete/btnNext
            until scene BurgerGame)");
    ExpectEveryTextFollows("btnSettings");
    Play("include steps/make_burger.play\nuntil scene Pizza");
    ExpectEveryTextFollows("btnSettings");
    // The chat is given time to fill, so texts made while the scene runs are tested along with
    // those it was built with.
    Play(R"(include steps/make_pizza.play
            include steps/go_on_air.play
            wait 6  # for the chat to fill, and a donation to come)");
    ExpectEveryTextFollows("btnSettings");
}

}  // namespace
