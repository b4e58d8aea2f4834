// A popup that opens for the first time shows its labels, frame by frame, as it does the second time, though none of
// their glyphs had been rasterised before, and it swings in as it does then.
#include <fmt/core.h>

#include <optional>

#include "engine/scene/camera.h"
#include "engine/text/glyph_cache.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/window/window.h"
#include "playtest/selector.h"
#include "support/game_test.h"

namespace {

using namespace engine;

/// The window's pixels that a rectangle of a node covers, as far as it is seen.
struct Area {
    glm::ivec2 min{0}, max{0};

    static Area Of(const Node& node, const Rect& rect) {
        const Vec2 a = Camera::WorldToScreen(node.worldMatrix() * rect.min);
        const Vec2 b = Camera::WorldToScreen(node.worldMatrix() * rect.max);
        Area area{glm::ivec2(glm::min(a, b)), glm::ivec2(glm::max(a, b))};
        for (const Node* above = node.parent(); above; above = above->parent()) {
            if (!above->Get<RectClip>()) continue;
            const Area clip = Of(*above, above->rect());
            area = {glm::max(area.min, clip.min), glm::min(area.max, clip.max)};
        }
        return area;
    }
};

/// A label as it stood in a frame.
struct Label {
    std::string text;
    Area area;
    Pixel ink;

    /// How many of its pixels are of its colour in one picture and not in the other. What moves behind the label, such
    /// as a glow that turns, is of other colours.
    int InkDifferences(const Screenshot& one, const Screenshot& other) const {
        const auto isInk = [this](Pixel pixel) {
            return std::max({std::abs(pixel.r - ink.r), std::abs(pixel.g - ink.g), std::abs(pixel.b - ink.b)}) < 24;
        };
        int count = 0;
        for (int y = area.min.y; y < area.max.y; ++y) {
            for (int x = area.min.x; x < area.max.x; ++x) count += isInk(one.At(x, y)) != isInk(other.At(x, y));
        }
        return count;
    }
};

void AddLabels(const Node& node, std::vector<Label>& labels) {
    if (!node.active()) return;
    if (const Ref<Text> label = node.Get<Text>(); label && !label->text().empty()) {
        labels.push_back({label->text(), Area::Of(node, label->inkRect()), Pixel::From(label->color())});
    }
    for (const auto& child : node.children()) AddLabels(*child, labels);
}

/// What the window showed in a frame, if it showed a new picture, and where the popup's labels were.
struct Shown {
    std::optional<Screenshot> picture;
    std::vector<Label> labels;
};

/// The side of the popup that a player opens with a button, and closes with another.
struct Popup {
    std::string opener, name, close;
};

const Popup kPopups[]{
    {"settingButton", "PopupSetting", "PopupSetting/closeButton"},
    {"dailyButton", "PopupDailyMissions", "PopupDailyMissions/btnClose"},
    {"bonusButton", "PopupBonus", "PopupBonus/buttonClose"},
};
const Popup& kBonus = kPopups[2];

/// Expects each label of the first to show as it does in the second.
void ExpectAlike(const Shown& first, const Shown& second) {
    ASSERT_TRUE(second.picture);
    for (const Label& label : first.labels) {
        EXPECT_LT(label.InkDifferences(*first.picture, *second.picture), 10) << label.text;
    }
}

struct FirstFramesTest : GameTest {
    FirstFramesTest() {
        driver.phone().settings().runFrame = [this](const Action& step) {
            step();
            if (!drawing || _popup.empty()) return;
            window.Draw();
            // As it was drawn for this frame: painted again, it would wait for the glyphs that the frame went without.
            std::optional<Screenshot> picture = window.ReadBack();
            window.Present();
            frames.push_back(Now(_popup, std::move(picture)));
        };
        Play(R"(pref profile_data {"Level": 2}
                record DataUser {"LocaleId": 2}
                include steps/to_open_home.play)");
        // The bonus asks for its ad as it first opens, and holds a place for it until the answer comes. Once unseen,
        // so that both openings to compare know the answer; until a frame is drawn, no glyph is asked for.
        Open(kBonus);
        Close(kBonus);
    }

    /// The labels of the popup as they stand, in the picture that the window shows, if it has a new one.
    Shown Now(const std::string& popup, std::optional<Screenshot> picture) {
        Shown now{std::move(picture)};
        AddLabels(playtest::Selector(popup).Get(), now.labels);
        return now;
    }

    /// Each frame from the tap on the opener until the popup has come to rest.
    std::vector<Shown> Open(const Popup& popup) {
        _popup = popup.name;
        Play("until tappable " + popup.opener);
        frames.clear();
        Play(fmt::format("tap {}\nwait 0.6", popup.opener));
        return std::move(frames);
    }

    void Close(const Popup& popup) {
        Play(fmt::format("until tappable {0}\ntap {0}\nuntil gone {1}", popup.close, popup.name));
    }

    Window window{{.size = glm::ivec2(540, 960), .hidden = true}};
    /// Whether every frame is drawn, as in the window, or only shots.
    bool drawing = false;
    std::vector<Shown> frames;

private:
    std::string _popup;
};

TEST_F(FirstFramesTest, APopupShowsAllItsTextsFromItsFirstFrame) {
    drawing = true;
    Wait(0.5);
    for (const Popup& popup : kPopups) {
        SCOPED_TRACE(popup.opener);
        const std::vector<Shown> first = Open(popup);
        Close(popup);
        const std::vector<Shown> second = Open(popup);
        Close(popup);

        ASSERT_EQ(first.size(), second.size());
        int held = 0;
        // From the release of the tap, which opens the popup.
        for (std::size_t frame = 1; frame < first.size(); ++frame) {
            SCOPED_TRACE(frame);
            held += !first[frame].picture;
            if (!first[frame].picture) continue;
            ExpectAlike(first[frame], second[frame]);
        }
        EXPECT_LE(held, 3);
    }
}

TEST_F(FirstFramesTest, ALanguageShowsAllItsTextsFromTheFrameThatItIsChosenIn) {
    const Popup& settings = kPopups[0];
    drawing = true;
    Open(settings);
    const auto choose = [this](const std::string& arrow) {
        frames.clear();
        Play(fmt::format("tap PopupSetting/{}\nwait 0.2", arrow));
        return std::move(frames);
    };
    const std::vector<Shown> first = choose("languageRightButton");
    choose("languageLeftButton");
    const std::vector<Shown> second = choose("languageRightButton");

    ASSERT_EQ(first.size(), second.size());
    int held = 0;
    for (std::size_t frame = 0; frame < first.size(); ++frame) {
        SCOPED_TRACE(frame);
        held += !first[frame].picture;
        if (first[frame].picture) ExpectAlike(first[frame], second[frame]);
    }
    EXPECT_LE(held, 3);
}

TEST_F(FirstFramesTest, AShotInTheFrameThatAPopupOpensInShowsAllItsTexts) {
    const auto shot = [this](const Popup& popup) {
        Play(fmt::format("until tappable {0}\ntap {0}", popup.opener));
        // However busy the rasteriser is with glyphs that this frame does not need.
        for (char32_t kanji = U'一'; kanji < U'一' + 120; ++kanji) glyphs::Request({kanji, Weight::Bold, 224, 0});
        Shown shown = Now(popup.name, window.Capture());
        Close(popup);
        return shown;
    };
    for (const Popup& popup : kPopups) {
        SCOPED_TRACE(popup.opener);
        const Shown first = shot(popup);
        ExpectAlike(first, shot(popup));
    }
}

}  // namespace
