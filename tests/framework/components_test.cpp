/*
 * Runs small scene components under simulated screens, touches and time, and checks the state they
 * leave on nodes, texts and the log. Tests place a component below the root, through `Place` when
 * its fields or handlers must be ready before creation, then let frames pass with `Frames`, `Wait`
 * or `Finger`. Screen size and time scale are set through static calls, so a test sets them before
 * it places the component that depends on them.
 */
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "framework/components/adaptive_resolution.h"
#include "framework/components/auto_invoke_with_delay.h"
#include "framework/components/auto_responsive.h"
#include "framework/components/background_control.h"
#include "framework/components/check_click.h"
#include "framework/components/fps_display.h"
#include "framework/components/hold_to_scale_button.h"
#include "framework/components/level.h"
#include "framework/components/text_anim.h"
#include "support/core_test.h"

using namespace Framework;

namespace {

struct ComponentsTest : CoreTest {
    /// A `T` on a new node, set up before it is created.
    template <class T>
    static T& Place(const std::function<void(T&)>& setUp, Node& parent = root()) {
        return *parent.BuildChild("node", [&](Node& node) { setUp(node.Add<T>()); }).template Get<T>();
    }

    // Input is fed in screen coordinates, so the world point is converted with the camera as it
    // stands. The frame run afterwards lets components react before the caller looks.
    void Finger(InputEvent::Kind kind, Vec2 worldPoint = Vec2(0)) {
        Input::Push({kind, Camera::WorldToScreen(worldPoint)});
        Frames();
    }
};

TEST_F(ComponentsTest, CameraSizesFollowTheClassOfTheScreen) {
    // The class is the highest threshold that the long side over the short one exceeds, whatever
    // the order of the list. 2340 / 1080 = 2.17 is tall and scales the sizes: 2.17 x 5.625 =
    // 12.19. Exactly 2 is not above 2, so 1000 x 2000 falls to the usual class with its fixed 7
    // and 40. Exactly 1.3 reaches no class, and nothing is announced.
    const std::vector<std::pair<Vec2, Vec2>> sizesOfScreens{
        {{1080, 2340}, {12.1875f, 73.125f}}, {{1920, 1080}, {7, 40}}, {{1000, 2000}, {7, 40}},
        {{1536, 2048}, {7.5f, 45}},          {{1000, 1300}, {0, 0}},
    };
    for (const auto& [screen, expected] : sizesOfScreens) {
        Camera::SetScreenSize(screen);
        Vec2 heard(0);
        Place<AdaptiveResolution>([&](AdaptiveResolution& adaptive) {
            adaptive._adaptiveInfos = {{"square", 1.3f}, {"tall", 2}, {"usual", 1.7f, true, 7, 40}};
            // Adding up instead of assigning makes a second announcement show as a doubled size.
            adaptive.OnAdaptOrthoSize.Subscribe(adaptive, [&](float size) { heard.x += size; });
            adaptive.OnAdaptPerspectiveSize.Subscribe(adaptive, [&](float size) { heard.y += size; });
        }).Adapt();
        EXPECT_LT(glm::distance(heard, expected), 1e-3) << screen.x << " x " << screen.y;
    }
}

TEST_F(ComponentsTest, ThingsShrinkOnATallScreenAndBackgroundsStretchOnAWideOne) {
    Camera::SetScreenSize({1080, 2400});
    // 2400 / 1080 is 2.22, and 16:9 is 1.78; 1.78 / 2.22 gives 0.8.
    EXPECT_FLOAT_EQ(root().AddChild("tall").Add<AutoResponsive>().node().scale().y, 0.8f);
    Camera::SetScreenSize({1200, 800});
    EXPECT_EQ(root().AddChild("wide").Add<AutoResponsive>().node().scale(), Vec2(1));

    const auto& sprite = root().AddChild("background").Add<SpriteRenderer>(Sprite("ui/coin"));
    auto& background = sprite.node().Add<BackgroundControl>();
    Frames();
    // The first pass sees the fit that the component made by itself, the second the fit after
    // another `ScaleFit`. Fitting again must not multiply the scale already applied.
    for (int fit = 0; fit < 2; ++fit, background.ScaleFit()) {
        EXPECT_NEAR(sprite.worldBounds().size().x, 15, 1e-3);
        EXPECT_EQ(sprite.node().scale().y, 1);
    }
}

TEST_F(ComponentsTest, AHeldButtonGrowsOnlyWhileTheFingerIsOnIt) {
    using enum InputEvent::Kind;
    Node& node = AddCanvas(root(), "Canvas", 0).AddChild("button").SetSize({200, 200}).SetScale(0.5f);
    auto& button = node.Add<Button>();
    auto& grower = node.Add<HoldToScaleButton>();
    std::vector<float> scales;
    const auto step = [&](InputEvent::Kind kind, float x) {
        Finger(kind, {x, 0});
        scales.push_back(node.scale().x);
    };
    // 200 units at scale 0.5 do not reach the world point x = 2, so moving there lets the button
    // shrink. The held scale is 1.2 itself, not 1.2 times the resting 0.5.
    step(Press, 0), step(Move, 2), step(Move, 0), step(Release, 0);
    button.SetInteractable(false);
    step(Press, 0), step(Release, 0);
    EXPECT_EQ(scales, (std::vector{1.2f, 0.5f, 1.2f, 0.5f, 0.5f, 0.5f}));

    button.SetInteractable(true);
    Finger(Press);
    // No release has come yet, so disabling must itself bring back the resting scale.
    grower.SetEnabled(false);
    EXPECT_EQ(node.scale(), Vec2(0.5f));
}

TEST_F(ComponentsTest, ADelayedInvokeStartsAfreshAtEachEnabling) {
    // With game time stopped, the delay can only run out on real time.
    Time::SetScale(0);
    const Ref<Node> node = Place<AutoInvokeWithDelay>([](AutoInvokeWithDelay& invoke) {
                               invoke._delay = 1;
                               invoke._useRealtime = true;
                               invoke.OnInvoke.Subscribe(&invoke, &AutoInvokeWithDelay::DestroySelf);
                           }).node();
    Wait(0.7);
    // By the next check 1.4 seconds have passed in total, more than the delay of 1, but just 0.7
    // since this restart. The last wait brings that to 1.1, and the node destroys itself, which
    // empties the `Ref`.
    node->SetActive(false).SetActive(true);
    Wait(0.7);
    EXPECT_TRUE(node);
    Wait(0.4);
    EXPECT_FALSE(node);
}

TEST_F(ComponentsTest, TextsTakeTurns) {
    const auto& label = root().AddChild("label").Add<Text>(Text::Style{});
    auto& anim = label.node().Add<TextAnim>();
    Frames();
    anim._contents = {"a", "b", "c"};
    anim._timeInterval = 0.5f;
    std::string shown;
    // Half a second is 30 frames at 60 a second, so 91 frames show each text for 30 and then the
    // first one again.
    for (int frame = 0; frame <= 90; ++frame) {
        Frames();
        shown += label.text();
    }
    EXPECT_EQ(shown, std::string(30, 'a') + std::string(30, 'b') + std::string(30, 'c') + 'a');
}

TEST_F(ComponentsTest, TheFrameTimeSettlesInTheWindowsCorner) {
    Camera::SetScreenSize({1080, 2340});
    const Ref<Text> label = root().AddChild("fps").Add<FPSDisplay>().node().GetInChildren<Text>();
    Wait(2);
    EXPECT_EQ(label->text(), "16.7 ms (60 fps)");
    // The upper left corner of the text goes through the node's matrix to the screen, where y
    // grows upwards, so the top of the window is 2340.
    const Vec2 corner = Camera::WorldToScreen(label->node().worldMatrix() * label->textRect().At({0, 1}));
    EXPECT_LT(glm::distance(corner, Vec2(0, 2340)), 1);
}

TEST_F(ComponentsTest, AClickIsTracedToTheCollider) {
    Node& node = root().AddChild("target");
    node.Add<CircleCollider>(1);
    node.Add<CheckClick>();
    Finger(InputEvent::Kind::Press);
    EXPECT_TRUE(log.Logged("============click") && log.Logged("click COLLIDER"));
}

TEST_F(ComponentsTest, LevelsRepeatAndReplaceOneAnother) {
    Boot();
    const auto levels = std::make_shared<LevelAsset>();
    for (const char* name : {"first", "second"}) levels->levelsList.emplace_back(name, [](Node& n) { n.Add<Level>(); });
    auto& controller = root().AddChild("levels").Add<LevelController>();
    controller.currentMapAsset = levels;
    // Ids count from 1 and wrap round: with two levels, 3 gives (3 - 1) % 2 = 0, the first again.
    // The single child shows that the level before has gone.
    for (const auto& [id, name] : {std::pair{2, "second"}, {3, "first"}, {1, "first"}}) {
        controller.OnLevelLoad(id);
        Frames();
        EXPECT_EQ(controller.level->node().name(), name);
        EXPECT_EQ(controller.node().children().size(), 1);
    }
    EXPECT_THROW(controller.OnLevelLoad(0), std::out_of_range);
    // A refused id must leave the current level in place.
    EXPECT_TRUE(controller.level);
}

}  // namespace
