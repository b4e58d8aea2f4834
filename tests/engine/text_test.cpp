/*
 * Follows text from typesetting through glyph rasterising to painted quads. Typeset decides lines
 * and size without a scene, while the label tests need a canvas and a frame for sizes to settle.
 * Painting asks the glyph cache for what it needs, and a frame whose glyphs are not ready is
 * reported as held back. The tests therefore count quads, one for each visible letter, to tell
 * which labels were drawn.
 */
#include "engine/ui/text.h"
#include "engine/render/painter.h"
#include "engine/scene/camera.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/utf8.h"
#include "engine/ui/canvas.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using TextTest = EngineTest;

std::string Lines(const Paragraph& paragraph) {
    std::string joined;
    for (const auto& line : paragraph.lines) joined += utf8::Encode(line.characters) + "|";
    return joined;
}

TEST_F(TextTest, WrapsThenShrinksThenClips) {
    // A zero in the box means no limit on that axis. With a height, the text shrinks from 50
    // towards 30 before anything is cut, and a word too wide for its line shrinks rather than
    // breaks. In the Japanese case five characters fit a line, as the second shows, yet the first
    // has four, because the exclamation mark may not begin a line and takes its neighbour down
    // with it.
    const struct {
        std::string text;
        Vec2 box;
        std::string lines;
        bool shrinks;
    } cases[] = {
        {"", {100, 100}, "", false},
        {"<b>Pick a sticker!</b>", {0, 0}, "<b>Pick a sticker!</b>|", false},
        {"Pick a sticker!", {260, 0}, "Pick a|sticker!|", false},
        {"one\n\ntwo", {0, 0}, "one||two|", false},
        {"Pick a sticker!", {300, 60}, "Pick a sticker!|", true},
        {"Restaurant", {240, 200}, "Restaurant|", true},
        {"おいしそう！たべたい", {260, 0}, "おいしそ|う！たべた|い|", false},
        {std::string(10'000, 'W'), {140, 70}, "WWWW|WWW…|", true},
    };
    for (const auto& [text, box, lines, shrinks] : cases) {
        SCOPED_TRACE(lines);
        const Paragraph paragraph = Typeset(text, {.size = 50, .box = box});
        EXPECT_EQ(Lines(paragraph), lines);
        EXPECT_EQ(paragraph.size < 50, shrinks);
        EXPECT_GE(paragraph.size, 30);
        for (const int axis : {0, 1}) EXPECT_TRUE(box[axis] == 0 || paragraph.extent()[axis] <= box[axis]);
    }
}

TEST_F(TextTest, AnOutlineStaysInsideTheBoxToo) {
    for (const float outline : {0.f, 0.1f}) {
        const Paragraph paragraph = Typeset("Claim", {.size = 50, .box = {150, 60}, .outline = outline});
        EXPECT_FALSE(paragraph.clipped);
        // The extent leaves out the outline, which is a fraction of the size and lies on both
        // sides: 0.1 at size 50 adds 10 in all.
        EXPECT_LE(paragraph.extent().x + 2 * outline * paragraph.size, 150);
    }
}

TEST_F(TextTest, LabelsOfOneNameShareTheSmallestSize) {
    Node& list = AddCanvas(root(), "Canvas", 0).AddChild("list");
    // Evens out the labels named "line" below this node. The one named "other" keeps its own size.
    list.Add<EvenText>("line");
    std::vector<Text*> labels;
    for (const char* text : {"Open 2 gifts", "Make 3 bubble teas for the stream", "Buy 3 items"}) {
        Node& row = list.AddChild("row").SetSize({1000, 100});
        Text& label = row.AddChild("line").SetSize({400, 60}).Add<Text>(Text::Style{.size = 40, .wrap = false});
        label.SetText(text);
        labels.push_back(&label);
    }
    Text& other = list.AddChild("other").SetSize({400, 60}).Add<Text>(Text::Style{.size = 40});
    other.SetText("Open 2 gifts");
    Frames();
    EXPECT_LT(labels[1]->paragraph().size, 40);
    for (const Text* label : labels) EXPECT_EQ(label->paragraph().size, labels[1]->paragraph().size);
    EXPECT_EQ(other.paragraph().size, 40);

    labels[1]->SetText("Make 3 teas");
    // The shared size is worked out anew, so shortening the longest text lets all three grow back
    // to 40.
    Frames();
    for (const Text* label : labels) EXPECT_EQ(label->paragraph().size, 40);
}

TEST_F(TextTest, AnOutlineLiesEvenlyAroundItsGlyph) {
    for (const char32_t character : std::u32string(U"AjÑ¿g食")) {
        const font::Bitmap glyph = font::Rasterize(Weight::Black, character, 64, 0);
        const font::Bitmap outline = font::Rasterize(Weight::Black, character, 64, 6);
        EXPECT_NEAR(outline.offset.x, glyph.offset.x - 6, 1) << utf8::Encode({&character, 1});
        // The offset's y grows upwards, so a border of 6 moves the corner left and up. One pixel
        // is left for rounding.
        EXPECT_NEAR(outline.offset.y, glyph.offset.y + 6, 1) << utf8::Encode({&character, 1});
    }
}

TEST_F(TextTest, GlyphsFollowTheWindowButNotAScaleTween) {
    Node& node = AddCanvas(root(), "Canvas", 0).AddChild("label");
    node.Add<Text>(Text::Style{.size = 64}).SetText("A");
    Painter painter;
    const auto glyphExtent = [&painter] {
        const Quad& quad = painter.PaintScene().quads()[0];
        // The diagonal in the texture tells how large the glyph was rasterised, whatever size it
        // is drawn at.
        return glm::distance(quad[0].uv, quad[2].uv);
    };

    const float small = glyphExtent();
    node.SetScale(1.7f);
    EXPECT_EQ(glyphExtent(), small);
    Camera::SetScreenSize(Camera::screenSize() * 2.f);
    EXPECT_NEAR(glyphExtent() / small, 2, 0.2);
}

TEST_F(TextTest, AFrameThatWouldShowALabelWithoutItsGlyphsIsHeldBackThreeInARowAtMost) {
    Node& canvas = AddCanvas(root(), "Canvas", 0);
    Painter painter;
    const auto paint = [&painter] {
        const std::size_t quads = painter.PaintScene().quads().size();
        return std::pair(quads, painter.heldBack());
    };
    const auto label = [&canvas](const char* text) {
        canvas.AddChild("label").Add<Text>(Text::Style{.size = 70}).SetText(text);
    };

    // The long one asks first, and the short one still gets its letters, which are among those, at once.
    label("the quick brown\nfox jumps over\na lazy dog");
    label("good");
    // Only the four letters of "good" are drawn: a label with glyphs still to come shows none of
    // its letters. The long one has 33, without its spaces.
    EXPECT_EQ(paint(), std::pair(std::size_t{4}, true));
    Frames();
    EXPECT_EQ(paint(), std::pair(std::size_t{4 + 33}, false));

    // However busy the rasteriser, a shot waits for what its frame lacks.
    for (char32_t kanji = U'一'; kanji < U'一' + 120; ++kanji) glyphs::Request({kanji, Weight::Bold, 224, 0});
    const auto kana = [](int set) {
        std::u32string ten;
        for (int i = 0; i < 10; ++i) ten += static_cast<char32_t>(U'ぁ' + 10 * set + i);
        return utf8::Encode(ten);
    };
    label(kana(0).c_str());
    EXPECT_TRUE(paint().second);
    // Passing true makes the painter wait for the ten new glyphs instead of holding the frame
    // back.
    EXPECT_EQ(painter.PaintScene(true).quads().size(), 4 + 33 + 10);
    EXPECT_FALSE(painter.heldBack());

    // Texts that are new in every frame hold back three frames in a row at most.
    for (int frame = 1; frame <= 4; ++frame) {
        Frames();
        label(kana(frame).c_str());
        // Frames 1 to 3 lack only the newest ten letters, giving 47, 57 and 67 quads. The fourth
        // may not be held back, so it is complete with 87.
        EXPECT_EQ(paint(), std::pair(std::size_t(4 + 33 + 10 + 10 * (frame < 4 ? frame - 1 : 4)), frame < 4)) << frame;
    }
}

TEST_F(TextTest, AFullGlyphCacheLetsGoOfItsPagesBetweenFrames) {
    // A weak pointer watches the sheet without keeping it alive.
    const std::weak_ptr<Sheet> first = glyphs::Find({U'A', Weight::Bold, 224, 0}).page.picture().sheet;
    for (char32_t kana = U'ぁ'; kana < U'ン'; ++kana) glyphs::Find({kana, Weight::Black, 300, 0});
    // Pages must last until the frame is over, however many glyphs are asked for within it.
    EXPECT_FALSE(first.expired());
    Frames();
    glyphs::Find({U'A', Weight::Bold, 224, 0});
    EXPECT_TRUE(first.expired());
}

}  // namespace
}  // namespace engine
