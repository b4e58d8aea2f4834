/*
 * Checks the translations themselves as well as the code that serves them. The first tests walk
 * through the entries of each locale, comparing them with English, which is locale 0, and with the
 * glyphs of the font. The rest check labels, faults and number formats on a few known entries.
 * Selecting a locale changes state shared by all lookups, so the order of Select and Lookup
 * matters.
 */
#include <filesystem>
#include <map>
#include <regex>
#include <set>

#include "engine/base/assets.h"
#include "engine/locale/locales.h"
#include "engine/text/utf8.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using LocaleTest = EngineTest;

// Leaves the given locale selected, and the callers rely on that when they read Locales::current()
// afterwards. Each file's name without its extension is the table whose keys are asked for.
std::map<std::string, std::string> AllEntries(int locale) {
    Locales::Select(locale);
    std::map<std::string, std::string> entries;
    for (const auto& file : std::filesystem::directory_iterator(assets::Path("locales/" + Locales::current().code))) {
        for (const std::string& key : Locales::Keys(file.path().stem().string())) entries[key] = Locales::Lookup(key);
    }
    return entries;
}

// A set, so a translation may reorder or repeat its arguments: "{0} of {1}" and "{1}: {0}" both
// give {0} and {1}.
std::set<std::string> Places(const std::string& text) {
    static const std::regex place(R"(\{[^}]*\})");
    return {std::sregex_token_iterator(text.begin(), text.end(), place), {}};
}

TEST_F(LocaleTest, EveryLocaleHasTheSameKeysAndArguments) {
    const auto english = AllEntries(0);
    // Without any English entries the loops below would pass having compared nothing.
    ASSERT_FALSE(english.empty());
    for (int locale = 1; locale < std::ssize(Locales::available()); ++locale) {
        auto entries = AllEntries(locale);
        SCOPED_TRACE(Locales::current().code);
        for (const auto& [key, text] : english) {
            // For a missing key, operator[] inserts an empty text, which fails here. The inserted
            // key is an English one, so the reverse check below does not report it again.
            EXPECT_NE(entries[key], "") << key << " is missing";
            EXPECT_EQ(Places(entries[key]), Places(text)) << key;
        }
        for (const auto& [key, text] : entries) EXPECT_TRUE(english.contains(key)) << key << " is not in English";
    }
}

TEST_F(LocaleTest, TheFontHasEveryGlyph) {
    // Proves that HasGlyph can answer no, without which the checks below would mean nothing.
    ASSERT_FALSE(font::HasGlyph(Weight::Black, U'🍕'));
    for (int locale = 0; locale < std::ssize(Locales::available()); ++locale) {
        auto entries = AllEntries(locale);
        entries["its name"] = Locales::current().name;
        for (const auto& [key, text] : entries) {
            for (const char32_t character : utf8::Decode(text)) {
                EXPECT_TRUE(character == '\n' ||
                            (font::HasGlyph(Weight::Black, character) && font::HasGlyph(Weight::Bold, character)))
                    << Locales::current().code << " " << key << ": " << utf8::Encode({&character, 1});
            }
        }
    }
}

TEST_F(LocaleTest, ALabelFollowsTheLocaleUntilItIsGivenAPlainText) {
    Text& label = root().AddChild("label").SetActive(false).Add<Text>(Text::Style{});
    label.SetText(LocalizedString("common.loading", 4));
    EXPECT_EQ(label.text(), "Loading 4%");
    Locales::Select(1);
    EXPECT_EQ(label.text(), "Cargando 4%");
    // An argument is put in as it is: braces inside it are not filled in again.
    label.SetArguments("{0}");
    EXPECT_EQ(label.text(), "Cargando {0}%");

    // A plain string is not looked up, even if it is spelled like a key, and it ends the link to
    // the locale.
    label.SetText("common.ok");
    Locales::Select(2);
    EXPECT_EQ(label.text(), "common.ok");
}

TEST_F(LocaleTest, WhatDoesNotExistIsReported) {
    // An unknown key in a known table, an unknown table, and a key with no table at all.
    for (const char* key : {"common.nothing", "nowhere.ok", "common"}) {
        EXPECT_EQ(Locales::Lookup(key), key);
        EXPECT_EQ(log.TakeFaults().size(), 1u) << key;
    }
    EXPECT_THROW(Locales::Select(-1), std::out_of_range);
    // There are three locales, so 3 is the first index past the end.
    EXPECT_THROW(Locales::Select(3), std::out_of_range);
    EXPECT_EQ(Locales::current().code, "en");
}

TEST_F(LocaleTest, NumbersAreGroupedAsTheLocaleDoes) {
    // The sign must not count as a digit, or -100 and -123456 would get a separator right after
    // the minus.
    const std::map<int, std::string> cases{
        {0, "0"}, {999, "999"}, {-100, "-100"}, {1000, "1,000"}, {-123456, "-123,456"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(Locales::Number(number), text);
    Locales::Select(1);
    EXPECT_EQ(Locales::Number(1234567), "1.234.567");
}

}  // namespace
}  // namespace engine
