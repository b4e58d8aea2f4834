/*
 * Drives the interface as a player would: events are pushed into the input queue, a frame handles
 * them, and the tests read clicks, positions or the text of a field. Points go from canvas pixels
 * to world units for hit tests, and on to screen pixels for events. All buttons share one click
 * counter, so a click on the wrong button shows up too. Layouts need a frame before their children
 * are in place.
 */
#include <functional>
#include <map>

#include "engine/input/input.h"
#include "engine/scene/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using Kind = InputEvent::Kind;

// Keeps the order of the pointer calls, which a click count alone would not show.
class Witness : public Component, public PointerHandler {
public:
    void PointerDown() override { heard += "down "; }
    void PointerUp() override { heard += "up "; }
    void PointerClicked() override { heard += "click "; }
    void PointerEntered() override { heard += "enter "; }
    void PointerExited() override { heard += "exit "; }

    std::string heard;
};

/// Points are in canvas pixels from the centre.
class UiTest : public EngineTest {
protected:
    static Node& Box(Node& parent, std::string name, Vec2 at = Vec2(0), Vec2 size = Vec2(200)) {
        return parent.AddChild(std::move(name), at).SetSize(size);
    }

    static std::string HitAt(Vec2 point) {
        const Ref<Node> hit = ui::HitTest(point / kPixelsPerUnit);
        return hit ? hit->name() : "";
    }

    Button& AddButton(Node& node) {
        Button& button = node.Add<Button>();
        button.onClick.Subscribe(button, [this] { ++clicks; });
        return button;
    }

    /// Ten buttons of 200 px in a viewport of 600.
    ScrollView& AddStrip() {
        ScrollView& strip = ScrollView::AddTo(Box(canvas, "strip", {0, 0}, {600, 200}), Axis::Horizontal);
        strip.content().Add<RowLayout>(RowLayout::Options{.fit = true});
        for (int i = 0; i < 10; ++i) AddButton(Box(strip.content(), std::to_string(i)));
        // Lets the layout place the buttons and fit the content to 2000 px, which leaves 1400 px
        // to scroll.
        Frames();
        return strip;
    }

    void Send(InputEvent event) {
        // Each event gets a frame of its own, so a press and its release are never handled
        // together.
        Input::Push(std::move(event));
        Frames();
    }

    void Finger(Kind kind, Vec2 point = Vec2(0)) { Send({kind, Camera::WorldToScreen(point / kPixelsPerUnit)}); }

    void Tap(Vec2 point = Vec2(0)) {
        Finger(Kind::Press, point);
        Finger(Kind::Release, point);
    }

    Node& canvas = AddCanvas(root(), "Canvas", 0);
    int clicks = 0;
};

TEST_F(UiTest, APressLandsOnWhatIsDrawnLast) {
    Box(canvas, "back").Add<PressArea>();
    Node& front = Box(canvas, "front", {100, 0}).Add<PressArea>().node();
    Text& label = Box(canvas, "label").Add<Text>(Text::Style{});
    // The label is drawn over both areas but lets presses through until told otherwise.
    EXPECT_EQ(HitAt({50, 0}), "front");
    EXPECT_EQ(HitAt({-50, 0}), "back");
    EXPECT_EQ(HitAt({0, 150}), "");
    label.SetTakesPresses(true);
    EXPECT_EQ(HitAt({50, 0}), "label");

    // A canvas of a higher order lifts the node above its later siblings.
    front.Add<Canvas>(1);
    EXPECT_EQ(HitAt({50, 0}), "front");
    front.SetScale(0);
    EXPECT_EQ(HitAt({150, 0}), "");
    front.SetScale(1).Add<CanvasGroup>().SetBlocksPresses(false);
    EXPECT_EQ(HitAt({150, 0}), "");
}

TEST_F(UiTest, APressPointIsFoundOnWhatIsPartlyCovered) {
    Node& button = AddButton(Box(canvas, "button")).node();
    // Covers the button from -40 to the right, its centre included, so only the strip from -100 to
    // -40 can be pressed.
    Node& lid = Box(canvas, "lid", {60, 0}).Add<PressArea>().node();
    const auto point = ui::FindPressPoint(button);
    ASSERT_TRUE(point);
    Tap(*point * kPixelsPerUnit);
    EXPECT_EQ(clicks, 1);

    lid.SetLocalPosition({0, 0});
    EXPECT_FALSE(ui::FindPressPoint(button));
    // Being shown does not depend on being covered, only a press point does.
    EXPECT_TRUE(ui::IsShown(button));
    canvas.Add<CanvasGroup>().SetAlpha(0);
    EXPECT_FALSE(ui::IsShown(button));
}

TEST_F(UiTest, AHeldButtonSinksOnlyItsFaceAndClicksOnlyIfReleasedOnIt) {
    Node& node = Box(canvas, "button");
    Node& face = node.AddChild("face");
    AddButton(node).SetFace(face);
    const Witness& witness = node.Add<Witness>();

    Finger(Kind::Press);
    Frames(10);
    EXPECT_LT(face.localPosition().y, 0);
    // The node itself must stay put, since it is the area that takes the press.
    EXPECT_EQ(node.localPosition(), Vec2(0));
    EXPECT_EQ(node.scale(), Vec2(1));
    Finger(Kind::Move, {300, 0});
    Finger(Kind::Release, {300, 0});
    Frames(10);
    EXPECT_EQ(face.localPosition(), Vec2(0));
    EXPECT_EQ(clicks, 0);

    Tap();
    EXPECT_EQ(clicks, 1);
    // The release outside still brings "up" but no click. In a proper tap, the click comes after
    // "up".
    EXPECT_EQ(witness.heard, "enter down exit up enter down up click exit ");
}

TEST_F(UiTest, ASwitchedOffButtonStopsPressesWithoutClicking) {
    AddButton(Box(canvas, "behind"));
    Button& button = AddButton(Box(canvas, "button"));
    button.SetInteractable(false);
    // The switched-off button must swallow the tap, or the one behind would be clicked.
    Tap();
    Finger(Kind::Press);
    // Switching it on halfway does not help: the press began while it was off.
    button.SetInteractable(true);
    Finger(Kind::Release);
    canvas.Add<CanvasGroup>().SetInteractable(false);
    Tap();
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiTest, AnInterruptedPressIsNoClick) {
    CanvasGroup& group = canvas.Add<CanvasGroup>();
    const std::map<std::string, std::function<void(Node&, bool)>> interruptions{
        {"focus", [&](Node&, bool on) { engine->SetFocused(!on); }},
        {"pause", [&](Node&, bool on) { engine->SetPaused(on); }},
        {"cover", [&](Node&, bool on) { engine->SetCovered(on); }},
        {"hidden", [&](Node&, bool on) { group.SetBlocksPresses(!on); }},
        {"inactive", [&](Node& node, bool on) { node.SetActive(!on); }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        // Each new button lies over the earlier ones in the same place, so it is the one that gets
        // the press.
        Node& node = AddButton(Box(canvas, name)).node();
        const Witness& witness = node.Add<Witness>();
        Finger(Kind::Press);
        // The interruption is over before the release, which then lands on a working button and
        // still must not click.
        for (const bool on : {true, false}) {
            interrupt(node, on);
            Frames();
        }
        Finger(Kind::Release);
        EXPECT_EQ(clicks, 0) << name;
        EXPECT_TRUE(name == "inactive" || witness.heard.starts_with("enter down up")) << name;
    }

    Node& doomed = AddButton(Box(canvas, "doomed")).node();
    Finger(Kind::Press);
    doomed.Destroy();
    Frames();
    Finger(Kind::Release);
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiTest, OnlyTheDeviceIsPressedWhileItCoversTheGame) {
    AddButton(Box(canvas, "game"));
    // The device has a root of its own, so covering the game leaves its buttons working.
    AddButton(Box(AddCanvas(scene::DeviceRoot(), "Device", 5000), "close", {300, 0}));
    engine->SetCovered(true);
    Tap();
    EXPECT_EQ(clicks, 0);
    Tap({300, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, ADragTakesThePressFromAButtonAndGlidesToTheEnd) {
    ScrollView& strip = AddStrip();
    EXPECT_EQ(HitAt({200, 0}), "2");
    EXPECT_EQ(HitAt({400, 0}), "");
    EXPECT_FALSE(ui::IsShown(strip.node().Find("4")));

    Finger(Kind::Press);
    // Ten pixels are too few for a drag, so this counts as a click.
    Finger(Kind::Release, {-10, 0});
    EXPECT_EQ(clicks, 1);

    Finger(Kind::Press);
    Finger(Kind::Move, {-150, 0});
    // Resting before the release takes the speed out of the drag, so the content stays at -150
    // instead of gliding on.
    Wait(0.5);
    Finger(Kind::Release, {-150, 0});
    Wait(1);
    EXPECT_NEAR(strip.content().anchoredPosition().x, -150, 1);
    EXPECT_EQ(clicks, 1);

    Finger(Kind::Press, {250, 0});
    // At 150 px a frame the finger is fast when it lets go. The drag brings the content to about
    // -900, and the glide covers the rest to -1400, where it stops.
    for (const int x : {100, -50, -200, -350}) Finger(Kind::Move, {x, 0});
    Finger(Kind::Release, {-500, 0});
    Wait(2);
    EXPECT_EQ(strip.normalizedPosition(), 1);
    EXPECT_EQ(HitAt({200, 0}), "9");
}

TEST_F(UiTest, TheWheelScrollsUnlessTheViewIsDisabled) {
    ScrollView& strip = AddStrip();
    // The wheel scrolls what lies under the pointer, so the pointer has to be there first.
    Finger(Kind::Move);
    Send({Kind::Wheel, {0, -1}});
    Wait(2);
    EXPECT_NEAR(strip.content().anchoredPosition().x, -160, 5);

    strip.SetNormalizedPosition(0.5f);
    strip.SetEnabled(false);
    Send({Kind::Wheel, {0, -1}});
    Finger(Kind::Press);
    Finger(Kind::Release, {-250, 0});
    Wait(1);
    // Half of the 1400 px range, untouched by both the wheel and the drag.
    EXPECT_EQ(strip.content().anchoredPosition().x, -700);
}

TEST_F(UiTest, AGridFillsItsRowsWithTheActiveChildrenAndFitsThem) {
    ScrollView& view = ScrollView::AddTo(Box(canvas, "view", {0, 0}, {400, 200}), Axis::Vertical);
    view.content().Add<GridLayout>(
        GridLayout::Options{.cell = {100, 100}, .spacing = {20, 10}, .columns = 2, .padding = {0, 5}, .fit = true});
    for (int i = 0; i < 6; ++i)
        Box(view.content(), std::to_string(i), {0, 0}, {100, 100}).SetActive(i != 1).Add<PressArea>();
    Frames();
    // Five active children in two columns make three rows: 3 * 100 + 2 * 10 + 2 * 5 = 330.
    EXPECT_EQ(view.content().size(), Vec2(400, 330));
    // With child 1 inactive, child 2 takes the second cell. Two columns and their gap are 220 wide
    // and centred, which puts it at 60, and 5 of padding plus half a cell puts it at -55.
    EXPECT_EQ(view.node().Find("2").localPosition(), Vec2(60, -55));
    view.SetNormalizedPosition(1);
    // Scrolled by 130, the third row spans -95 to 5.
    EXPECT_EQ(HitAt({-60, -90}), "5");
}

TEST_F(UiTest, AFieldTakesOnlyCleanTextAndOnlyWhileItHasTheFocus) {
    Node& node = Box(canvas, "field");
    auto& field = node.Add<TextField>(TextField::Options{.label = node.Add<Text>(Text::Style{}), .limit = 6});
    const auto type = [&](std::string text) { Send({.kind = Kind::Text, .text = std::move(text)}); };
    type("early");
    Tap();
    // Control characters, stray bytes, an overlong form, a surrogate and cut-off sequences are
    // dropped without a replacement, and a cut-off one must not swallow the valid character after
    // it.
    type("M\n\x01\xFF\xC0\x80\xED\xA0\x80í\xE3\x81あ\xF0\x9F");
    EXPECT_EQ(field.text(), "Míあ");
    Send({Kind::Backspace});
    EXPECT_EQ(field.text(), "Mí");
    type(std::string(10'000, 'x'));
    // The limit counts characters, not bytes: the second letter takes two bytes and all six still
    // fit.
    EXPECT_EQ(field.text(), "Míxxxx");
    // Two more than there are characters, so deleting from an empty field must do nothing.
    for (int i = 0; i < 8; ++i) Send({Kind::Backspace});
    Tap({400, 0});
    type("late");
    EXPECT_EQ(field.text(), "");

    Tap();
    // A field that can no longer be pressed takes no typing either, even though it was tapped just
    // before.
    canvas.Add<CanvasGroup>().SetBlocksPresses(false);
    type("hidden");
    EXPECT_EQ(field.text(), "");
}

}  // namespace
}  // namespace engine
