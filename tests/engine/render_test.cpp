// What is drawn, proved by reading pixels back from a hidden window.
#include "bench/allocations.h"
#include "engine/base/assets.h"
#include "engine/render/painter.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/camera.h"
#include "engine/scene/clone.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/window/window.h"
#include "support/engine_test.h"

namespace engine {
namespace {

constexpr Color kRed = Rgb(0xFF0000);
constexpr Color kGreen = Rgb(0x00FF00);
constexpr Color kBlue = Rgb(0x0000FF);

/// A block of one colour on a sheet of its own, measured in world units.
Sprite Block(Color color, Vec2 size = Vec2(1)) {
    // Each call makes a new one-pixel texture, so two blocks share a sheet only if the same sprite
    // is reused. The draw call counts depend on this.
    return {std::make_shared<Texture>(1, 1, color), size * kPixelsPerUnit};
}

SpriteRenderer& Show(Node& parent, Sprite sprite, Vec2 position = Vec2(0), int order = 0) {
    return parent.AddChild("sprite", position).Add<SpriteRenderer>(std::move(sprite), order);
}

// The block's colour is irrelevant, since a mask takes its shape from the alpha of its sprite.
Node& Mask(Node& parent, Vec2 position, Vec2 size = Vec2(1)) {
    return parent.AddChild("mask", position).Add<SpriteMask>(Block(kWhite, size)).node();
}

Node& Group(Node& parent, int order = 0, Masking masking = Masking::None) {
    return parent.AddChild("group").Add<SortingGroup>(order, masking).node();
}

/// Stands for whatever changes how a subtree is drawn.
struct Prepare : Component {
    explicit Prepare(std::function<void(Painter&)> prepare) : prepare(std::move(prepare)) {}
    void PrepareDraw(Painter& painter) override { prepare(painter); }
    std::function<void(Painter&)> prepare;
};

class RenderTest : public EngineTest {
protected:
    // A black sheet behind everything makes uncovered points read as ".".
    RenderTest() { Show(root(), Block(Rgb(0), Vec2(100))).SetSortingLayer(SortingLayer::Background); }

    /// A letter for the colour at each point: R, G, B, W, "." for black, and "?" for anything else.
    std::string Look(const std::vector<Vec2>& worldPoints) {
        // One capture serves all the points, and it shows changes made just before it without a
        // frame in between.
        const Screenshot shot = window.Capture();
        std::string letters;
        for (const Vec2 point : worldPoints) {
            const glm::ivec2 at = Camera::WorldToScreen(point);
            char letter = '?';
            for (auto [name, color] :
                 {std::pair{'R', kRed}, {'G', kGreen}, {'B', kBlue}, {'W', kWhite}, {'.', Rgb(0)}}) {
                // The tolerance absorbs rounding to 8 bits, while blends and greys stay far enough
                // from the five colours to read as "?".
                if (glm::distance(shot.At(at.x, at.y).color(), color) < 0.1f) letter = name;
            }
            letters += letter;
        }
        return letters;
    }

    // The points are one unit apart, so a block of width 1 centred on a whole number covers
    // exactly one letter.
    std::string Row(float y = 0) { return Look({{-2, y}, {-1, y}, {0, y}, {1, y}, {2, y}}); }

    /// An image on a canvas of its own, measured in world units.
    Image& AddImage(Image::Options options, Vec2 size, int order = 0) {
        Node& canvas = AddCanvas(root(), "canvas", order);
        Image& image = canvas.AddChild("image").SetSize(size * kPixelsPerUnit).Add<Image>(std::move(options));
        Frames();
        return image;
    }

    Window window{{.hidden = true}};
};

TEST_F(RenderTest, SortsByLayerThenOrderThenTreeAndGroupsAsOne) {
    Show(root(), Block(kRed), {-2, 0}, -5).SetSortingLayer(SortingLayer::Foreground);
    Show(root(), Block(kRed), {-1, 0}, 1);
    Show(root(), Block(kRed), {0, 0});
    Show(root(), Block(kGreen, {5, 1}));
    Node& group = Group(root(), -1);
    Show(group, Block(kBlue, {1, 3}), {2, 0}, 100);
    Show(group, Block(kWhite, {2, 3}), {1.5f, 0}, 99);
    // At -2 the foreground layer outweighs order -5, at -1 order 1 beats 0, and at 0 the later of
    // two equals wins. The group counts as -1 here, so its 99 and 100 stay beneath the green.
    EXPECT_EQ(Row(), "RRGGG");
    // The green is one unit high and does not reach y = 1, which leaves the group in view with
    // blue at 100 over white at 99.
    EXPECT_EQ(Row(1), "...WB");

    // Without its group each sprite competes with its own order, so 99 and 100 now rise above the
    // green.
    group.Get<SortingGroup>()->SetEnabled(false);
    EXPECT_EQ(Row(), "RRGWB");
}

TEST_F(RenderTest, WorldObjectsOnTheUiLayerStandBetweenCanvases) {
    AddImage({.mode = Image::Mode::Plain, .color = kRed}, Vec2(1), 1000);
    AddImage({.mode = Image::Mode::Plain, .color = kBlue}, Vec2(5), -1000);
    Node& dish = Group(root());
    Show(dish, Block(kGreen, Vec2(3)), Vec2(0), 2000);
    EXPECT_EQ(Row(), "BBRBB");
    // On the UI layer the group takes its place among the canvases by its own order 0, between
    // -1000 and 1000. The 2000 inside it only sorts within the group, so red stays on top.
    dish.SetLayerOfTree(kUiLayer);
    EXPECT_EQ(Row(), "BGRGB");
}

TEST_F(RenderTest, MasksUniteAndFollowTheAlphaOfTheirSprite) {
    Node& burger = Group(root());
    SpriteRenderer& bun = Show(burger, Block(kRed, {5, 1}));
    const auto ring = std::make_shared<Texture>(3, 1, kWhite);
    // The ring is three pixels wide with a clear middle. Centred on -1 and three units wide, it
    // masks -2 and 0 but leaves a hole at -1.
    ring->SetPixel(1, 0, Color(0));
    burger.AddChild("bite", {-1, 0}).Add<SpriteMask>(Sprite(ring, Vec2(3, 1) * kPixelsPerUnit));
    Node& secondBite = Mask(burger, {2, 0});

    // Masks change nothing until a sprite asks for masking.
    EXPECT_EQ(Row(), "RRRRR");
    bun.SetMasking(Masking::Inside);
    // The ring gives -2 and 0, the second bite adds 2, and the sprite shows in the union of both.
    EXPECT_EQ(Row(), "R.R.R");
    bun.SetMasking(Masking::Outside);
    EXPECT_EQ(Row(), ".R.R.");
    secondBite.SetActive(false);
    EXPECT_EQ(Row(), ".R.RR");
}

TEST_F(RenderTest, EachClonedSliceShowsInsideItsOwnMaskOnly) {
    Node& slice = Group(root(), 0, Masking::Inside);
    // The sprite is five units wide, so a mask that reached beyond its own group would let a later
    // copy paint over its neighbours.
    Show(slice, Block(kWhite, {5, 1}));
    Mask(slice, {-2, 0});
    for (auto [x, color] : {std::pair{-1, kRed}, {1, kGreen}, {2, kBlue}}) {
        Node& copy = Clone(slice, root());
        copy.Find("mask").SetLocalPosition({x, 0});
        copy.GetInChildren<SpriteRenderer>()->SetColor(color);
    }
    // The original stays at -2 in white, and 0 stays black because no copy has its mask there.
    EXPECT_EQ(Row(), "WR.GB");
}

TEST_F(RenderTest, MoreGroupsThanTheStencilHasBitsKeepTheirMasksApart) {
    // A common stencil has 8 bits, so 20 groups cannot each have one of their own. If the last
    // group met the mask of an earlier one, green would show at -2.
    for (int group = 0; group < 20; ++group) {
        const bool isLast = group == 19;
        Node& slice = Group(root(), 0, Masking::Inside);
        Show(slice, Block(isLast ? kGreen : kRed, {5, 1}));
        Mask(slice, {isLast ? 2 : -2, 0});
    }
    EXPECT_EQ(Row(), "R...G");
}

TEST_F(RenderTest, NestedGroupsIntersectTheirMasks) {
    Node& cup = Group(root(), 0, Masking::Inside);
    Mask(cup, {0, 0}, {3, 1});
    Node& tea = Group(cup, 0, Masking::Inside);
    Node& level = Mask(tea, {-1.5f, 0}, {4, 1});
    Show(tea, Block(kGreen, {5, 1}));
    // The cup's mask covers -1.5 to 1.5 and the level's -3.5 to 0.5. Both hold only from -1.5 to
    // 0.5, which leaves the points -1 and 0.
    EXPECT_EQ(Row(), ".GG..");
    level.SetActive(false);
    // A group that masks inside but has no active mask shows nothing, rather than falling back to
    // the cup's mask alone.
    EXPECT_EQ(Row(), ".....");
}

TEST_F(RenderTest, ImagesFillFromAnyEdgeAndFitTheirBox) {
    using enum Image::Edge;
    const std::vector<Vec2> sides{{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (auto [edge, seen] : {std::pair{Left, "R..."}, {Right, ".R.."}, {Bottom, "..R."}, {Top, "...R"}}) {
        // A fill of 0.3 on 3 units is a strip 0.9 wide. From the left it runs from -1.5 to -0.6
        // and so holds only the point at -1.
        Image& image = AddImage({.sprite = Block(kRed), .fill = 0.3f, .fillFrom = edge}, Vec2(3));
        EXPECT_EQ(Look(sides), seen);
        image.node().Destroy();
    }
    Image& image = AddImage({.sprite = Block(kRed, {0.5f, 0.1f}), .mode = Image::Mode::Fit}, Vec2(3));
    // The sprite is five times as wide as high, so fitted into the box it becomes 3 by 0.6 and
    // misses the points above and below.
    EXPECT_EQ(Look(sides), "RR..");
    image.SetSprite({});
    EXPECT_EQ(Look(sides), "....");
}

TEST_F(RenderTest, NineSliceKeepsItsEndsWhenStretchedFilledOrSqueezed) {
    const auto texture = std::make_shared<Texture>(300, 1, kGreen);
    for (int x = 0; x < 100; ++x) {
        texture->SetPixel(x, 0, kRed);
        texture->SetPixel(200 + x, 0, kBlue);
    }
    Picture picture = Sprite(texture, Vec2(3, 1) * kPixelsPerUnit).picture();
    // The outer thirds of the three-unit picture are its ends. At a width of 5 they keep one unit
    // each and only the green stretches.
    picture.slice = {.left = kPixelsPerUnit, .right = kPixelsPerUnit};
    Image& bar = AddImage({.sprite = Sprite(picture)}, {5, 1});
    EXPECT_EQ(Row(), "RGGGB");
    bar.SetFill(0.6f);
    // Filling to 0.6 lays the bar out anew at 3 units, from -2.5 to 0.5, so the blue end is still
    // there. Cutting it off would give "RGG..".
    EXPECT_EQ(Row(), "RGB..");
    bar.SetFill(1);
    bar.node().SetSize(Vec2(kPixelsPerUnit));
    // At a width of 1 the two ends no longer fit and shrink to half a unit each, which leaves no
    // green between them.
    EXPECT_EQ(Look({{-0.6f, 0}, {-0.1f, 0}, {0.1f, 0}, {0.6f, 0}}), ".RB.");
}

TEST_F(RenderTest, ClipsAlphaAndGreyHoldForTheirSubtreeOnly) {
    Node& outer = root().AddChild("outer", {-1, 0});
    outer.Add<Prepare>([](Painter& painter) { painter.Clip(Rect::Around(Vec2(0), Vec2(3))); });
    Node& inner = outer.AddChild("inner", {1, 0});
    inner.Add<Prepare>([](Painter& painter) { painter.Clip(Rect::Around(Vec2(0), Vec2(3))); });
    Show(inner, Block(kRed, {5, 1}));
    Show(root(), Block(kBlue), {2, 0});
    // In world units the outer clip spans -2.5 to 0.5 and the inner one -1.5 to 1.5. Their overlap
    // keeps -1 and 0, while the blue block outside the subtree is untouched.
    EXPECT_EQ(Row(), ".RR.B");

    outer.Add<Prepare>([](Painter& painter) { painter.MultiplyAlpha(0.5f); });
    // Half of full red over the black backdrop is 255 * 0.5, about 128.
    EXPECT_NEAR(window.Capture().At(270, 480).r, 128, 2);
    inner.Add<Prepare>(&Painter::GreyOut);
    // Grey has equal channels, and being above zero shows that the sprite was not simply hidden.
    const Pixel grey = window.Capture().At(270, 480);
    EXPECT_TRUE(grey.r > 0 && grey.r == grey.g && grey.g == grey.b);
    EXPECT_EQ(Row(), ".??.B");
}

TEST_F(RenderTest, TextureWritesShowInTheNextPictureWithRowsFromTheBottom) {
    const auto texture = std::make_shared<Texture>(2, 2, kWhite);
    Show(root(), Sprite(texture, Vec2(4 * kPixelsPerUnit)));
    const std::vector<Vec2> corners{{-1.5f, -1.5f}, {1.5f, -1.5f}, {-1.5f, 1.5f}, {1.5f, 1.5f}};
    EXPECT_EQ(Look(corners), "WWWW");
    texture->SetPixel(1, 0, kRed);
    texture->SetPixel(1, 1, Rgb(0xFFFFFF, 0));
    // Pixel (1, 0) is at the bottom right and (1, 1) at the top right, where the clear pixel lets
    // the black backdrop through.
    EXPECT_EQ(Look(corners), "WRW.");
    texture->SetPixels(std::array{kRed, kGreen, kBlue, kWhite});
    // The array runs left to right along the bottom row first, then along the top one.
    EXPECT_EQ(Look(corners), "RGBW");
    EXPECT_THROW(texture->SetPixel(2, 0, kRed), std::out_of_range);
}

TEST_F(RenderTest, ABakedBackdropFillsAnyWindowAndHidesWhatIsBehindIt) {
    EXPECT_THROW(Sprite("loading/nothing"), AssetError);
    Show(root(), Sprite("loading/backdrop"));
    // The three shapes range from very wide to very narrow, so a backdrop with a fixed size would
    // leave black at some edge.
    for (const glm::ivec2 size : {glm::ivec2(540, 960), {1200, 300}, {200, 900}}) {
        window.Resize(size);
        const Screenshot shot = window.Capture();
        // Counting pure black works only as long as the backdrop picture has no such pixel of its
        // own.
        EXPECT_EQ(std::ranges::count(shot.pixels, Pixel{0, 0, 0, 255}), 0);
        EXPECT_EQ(shot.At(0, 0).a, 255);
        // The black sheet from the fixture is completely covered and must not cost a call.
        EXPECT_EQ(window.drawCalls(), 1);
    }
}

TEST_F(RenderTest, ASmallWindowShowsAPageHalvedAndGetsItsDetailBackWhenItGrows) {
    Show(root(), Sprite("loading/logo"));
    const auto captureAt = [this](glm::ivec2 size) {
        window.Resize(size);
        return window.Capture();
    };
    const Screenshot full = captureAt({1080, 1920});
    const Screenshot half = captureAt({540, 960});
    // Going back to the large size must give the very same pixels, so nothing may stay reduced
    // after the small window.
    EXPECT_TRUE(captureAt({1080, 1920}).pixels == full.pixels);

    float difference = 0;
    for (int x = 0; x < half.width; ++x) {
        Color mean(0);
        // Averages the 2 by 2 block of the full picture that lies under one pixel of the half one:
        // for x = 0 these are columns 0 and 1 of rows 960 and 961, set against row 480.
        for (const int i : {0, 1, 2, 3}) mean += full.At(2 * x + i % 2, 960 + i / 2).color() / 4.f;
        difference += glm::distance(mean, half.At(x, 480).color()) / half.width;
    }
    EXPECT_LT(difference, 0.02f);
}

TEST_F(RenderTest, AGridOfTilesTakesOneCallForEachSheetAndStaysInOrder) {
    const Sprite tile = Block(kRed, Vec2(0.9f));
    const Sprite icon = Block(kGreen, Vec2(0.5f));
    for (int i = 0; i < 25; ++i) {
        // Tiles and icons alternate in the tree. Neighbouring cells do not overlap, so all tiles
        // can be drawn before all icons without changing the picture.
        for (const Sprite& sprite : {tile, icon}) Show(root(), sprite, {i % 5 - 2, i / 5 - 2});
    }
    // Neither the block outside the view nor the one with zero alpha may add a draw call.
    Show(root(), Block(kBlue), {50, 0});
    Show(root(), Block(kBlue)).SetAlpha(0);
    EXPECT_EQ(Row(), "GGGGG");
    // One call each for the backdrop, the tiles and the icons.
    EXPECT_EQ(window.drawCalls(), 3);
    Show(root(), tile);
    // This tile overlaps an icon that comes before it, so it may not be drawn together with the
    // earlier tiles.
    EXPECT_EQ(Row(), "GGRGG");
}

TEST_F(RenderTest, AFrameInWhichNothingIsSpawnedAllocatesNothing) {
    Node& group = Group(root(), 0, Masking::Inside);
    Mask(group, {0, 0});
    Show(group, Block(kRed));
    Text& counter =
        AddImage({.sprite = Sprite("ui/card")}, Vec2(3)).node().AddChild("counter").Add<Text>(Text::Style{});
    // Shows all ten digits once, so that the numbers set in the loop need no new glyphs.
    counter.SetText("0123456789");
    Painter painter;
    painter.PaintScene();
    // So many new glyphs come a frame later.
    Frames();
    painter.PaintScene();

    // Counted only after two paintings and a frame, when whatever is set up on first use is
    // already in place.
    const std::size_t before = bench::Allocations();
    for (int i = 0; i < 10; ++i) {
        group.SetRotation(i);
        // Text and rotation change on each pass, so a picture that merely stayed the same would
        // not be enough to pass.
        counter.SetText(std::to_string(20'000 + i));
        Frames();
        painter.PaintScene();
    }
    EXPECT_EQ(bench::Allocations(), before);
}

}  // namespace
}  // namespace engine
