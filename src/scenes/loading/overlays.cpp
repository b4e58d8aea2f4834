// What the player sees between two scenes.
#include "core/flow/scene_loader.h"
#include "engine/ui/canvas.h"
#include "scenes/common/loops.h"
#include "scenes/common/orders.h"
#include "scenes/common/world.h"
#include "scenes/loading/services.h"
#include "scenes/widgets/widgets.h"

namespace scenes {
namespace {

Node& BuildLoadingOverlay(Node& canvas) {
    Node& overlay = widgets::Cover(canvas, "loadingGo").SetActive(false);
    // The blocker is beside `page` and not inside it, so the page's fade does not touch it and it
    // is there from the start.
    widgets::Dimmer(overlay, "blocker", 0);
    Node& page = widgets::Cover(overlay, "page");
    // The page stays invisible for 0.1 s and is full at 0.55 s, so a very short wait does not
    // flash it.
    page.Add<Loop>(Loop::Options{.alpha = {{{0.1f, 0}, {0.55f, 1}}}});
    page.AddChild("backdrop").Add<SpriteRenderer>(Sprite("loading/backdrop"));

    constexpr float kHop = 0.72f;
    int place = -1;
    for (const char* snack : {"ui/cup", "ui/burger", "ui/pizza"}) {
        // `place` is used before it is raised: x is -250, 0 and 250, while the lines below see 0,
        // 1 and 2.
        const float x = 250.f * place++;
        widgets::Picture(page, "shadow", {.sprite = "ui/shadow", .at = {x, -70}, .size = {170, 50}});
        Node& picture = widgets::Picture(page, "snack", {.sprite = snack, .at = {x, 20}, .size = {190, 190}}).node();
        // The last argument comes to 0.288, 0.144 and 0 s, which sets the snacks a fifth of a hop
        // apart, so they jump in a wave.
        picture.Add<Loop>(Loop::Hop(kHop, {0, 120}, kHop * (2 - place) / 5));
    }
    widgets::Label(page, "caption",
                   {.text = "common.one_moment", .at = {0, -190}, .size = {900, 110}, .font = 64, .outlined = true});
    return overlay;
}

/// Nothing shows through it from 0.8 s, when the loading overlay goes, to 1 s, when a scene is changed in place.
Node& BuildFadeOverlay(Node& canvas) {
    Node& overlay = widgets::Cover(canvas, "fadeGo").SetActive(false);
    auto& veil = widgets::Dimmer(overlay, "veil");
    veil.SetColor(Rgb(0xFFE3E6));
    // The veil is opaque from 0.78 s to 1.02 s, a margin of 0.02 s around both moments. Keep that
    // margin if either the keys or the loader's times change.
    veil.node().Add<Loop>(Loop::Options{.alpha = {{{0.4f, 0}, {0.78f, 1}, {1.02f, 1}, {1.3f, 0}}}});
    return overlay;
}

}  // namespace

void BuildSceneLoader(Node& services) {
    Node& canvas = AddCanvas(services, "SceneLoader", order::kOverlays);
    auto& loader = canvas.Add<SceneLoader>();
    loader._loadingGo = BuildLoadingOverlay(canvas);
    // Built after the loading overlay and so in front of it, which lets the veil hide the moment
    // that overlay goes.
    loader._fadeGo = BuildFadeOverlay(canvas);
}

}  // namespace scenes
