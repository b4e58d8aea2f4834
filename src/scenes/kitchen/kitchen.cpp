/*
 * Furnishes the screens that the kitchens share: the backdrop, the cooking screen, the celebration
 * of a finished dish and the purchase dialog. Small helpers make single widgets, and the Furnish
 * functions combine them and fill in the fields of a screen or popup that the caller has already
 * created. A celebration is split into a canvas behind the dish and one before it, so the dish can
 * stand between them.
 */
#include "scenes/kitchen/kitchen.h"

#include "engine/render/sorting_group.h"
#include "scenes/common/loops.h"
#include "scenes/common/orders.h"
#include "scenes/common/world.h"

namespace scenes {
namespace {

using widgets::Hue;

// Shared by the Next button and the tutorial's point, which is set off from it.
constexpr Vec2 kNextAt{345, -412};
// Used for the start of the stream and for the complete screen's Next, which would overlap if one
// screen had both.
constexpr Vec2 kWayOnAt{0, -660};

Node& CompleteBanner(Node& front) {
    Node& banner = widgets::Group(front, "completeImage", {.at = {0, 600}});
    widgets::Picture(banner, "star", {.sprite = "ui/star_on", .at = {-140, 100}, .size = {130, 130}, .rotation = 18});
    widgets::Picture(banner, "star", {.sprite = "ui/star_on", .at = {140, 100}, .size = {130, 130}, .rotation = -18});
    widgets::Picture(banner, "star", {.sprite = "ui/star_on", .at = {0, 120}, .size = {160, 160}});
    widgets::Ribbon(banner, "ribbon", {.title = "kitchen.completed", .width = 800});
    return banner;
}

}  // namespace

void AddKitchenBackdrop(Node& root, std::string_view atlas) {
    int order = order::kBackdrop;
    for (const char* piece : {"wall", "counter"}) {
        const std::string sprite = fmt::format("{}/{}", atlas, piece);
        // The order rises with each piece, so the counter is drawn over the wall; the list has to
        // run from back to front. The piece's name also picks its sprite, as in
        // "tea_kitchen/wall".
        Prop(root, piece, {.sprite = sprite, .order = order++, .layer = SortingLayer::Background});
    }
}

Button& NextButton(Node& screen, std::string name) {
    Button& next =
        widgets::Action(screen, std::move(name), {.label = "common.next", .at = kNextAt, .size = {310, 124}});
    next.node().SetActive(false);
    return next;
}

// The label starts without words, and the caller sets them on the text it gets back.
Text& HintLabel(Node& screen, std::string name) {
    return widgets::Label(screen, std::move(name), {.at = {0, 680}, .size = {940, 110}, .font = 72, .outlined = true});
}

void AddTopButtons(Cooking::KitchenScreen& screen) {
    screen._btnMission = MissionButton(screen.node(), "btnMission");
    screen._btnSettings = SettingsButton(screen.node(), "btnSettings");
}

// Fills the glow, the banner and the confetti of the celebration, and returns the nodes that
// callers build on. The background returned is the dimmer, not the canvas around it.
CelebrationLayers AddCelebration(Node& page, Cooking::Celebration& celebration) {
    Node& back = AddCanvas(page, "back", order::kBehindDish);
    Node& background = widgets::Dimmer(back, "background", 0).node();
    // Fades the background in over a quarter of a second.
    background.Add<Loop>(Loop::Options{.alpha = {{{0, 0}, {0.25f, 1}}}});
    // FurnishCompleteScreen finds this child by its name, so the two strings have to match.
    background.AddChild("backdrop").Add<SpriteRenderer>(Sprite("celebration/backdrop"));
    Node& glow = widgets::Group(back, "glowEffect", {.at = {0, 20}});
    widgets::Picture(glow, "beams", {.sprite = "ui/rays_white", .size = {1400, 1400}, .color = Rgb(0xFFF0A8)});
    widgets::Picture(glow, "light", {.sprite = "ui/glow", .size = {1000, 1000}});

    Node& front = AddCanvas(page, "front", order::kBeforeDish);
    Node& banner = CompleteBanner(front);
    // The banner stands at 600, so -580 puts the sparkles at 20 on the page, level with the glow
    // around the dish.
    widgets::Sparkles(banner, "sparkles", {.at = {0, -580}, .size = {860, 860}});

    celebration._glowEffect = glow;
    celebration._completeImage = banner;
    // The confetti does not start with the page; the celebration holds it and decides when it
    // plays.
    celebration._confetti = widgets::Confetti(front, "confetti", {.playOnEnable = false});
    return {background, front};
}

Button& StartLiveButton(Node& front, std::string name) {
    return widgets::Action(
        front, std::move(name),
        {.label = "kitchen.start_live", .icon = "ui/camera", .at = kWayOnAt, .size = {660, 190}, .hue = Hue::Pink});
}

// The item panel must already be set, because it is dereferenced at once; AddInGameScreen does
// that before it calls this.
void FurnishInGameScreen(Interface& ui, Cooking::InGameScreen& screen) {
    Node& page = screen.node();
    FurnishItemPanel(*screen._itemPanel);
    screen._btnNextStep = NextButton(page, "btnNextStep");
    AddTopButtons(screen);
    ui.AddTutorialPoint(EPointType::FirstItem, page, kFirstTileAt);
    // Comes to (325, -436), which is inside the button: that reaches from 190 to 500 across and
    // from -474 to -350 up.
    ui.AddTutorialPoint(EPointType::NextButton, page, kNextAt + Vec2(-20, -24));
}

void FurnishCompleteScreen(Cooking::CompleteScreen& screen) {
    // The bindings are references to nodes, so const does not stop the code below from changing
    // them.
    const auto [background, front] = AddCelebration(screen.node(), screen);
    screen._background = background;
    // The dish goes back into the world while it can still be seen, so the backdrop stands there too.
    Node& backdrop = background.Find("backdrop");
    // On the default layer the backdrop is sorted with the world's sprites, through its own group.
    // The scale makes up for its place under a page measured in pixels.
    backdrop.SetLayer(kDefaultLayer).SetScale(kPixelsPerUnit).Add<SortingGroup>(order::kCelebration);
    screen._btnNext = widgets::Action(front, "btnNext", {.label = "common.next", .at = kWayOnAt, .size = {520, 190}});
}

// Works on the base popup, so dialogs of different kitchens share it. The icon and the price are
// left blank, as they depend on the item on offer.
void FurnishBuyPopup(Cooking::BuyPopup& popup, Node& panel, Ref<Button> close) {
    popup._panel = panel;
    popup._btnClose = close;
    widgets::Rays(panel, "rays", {.at = {0, 120}, .diameter = 500});
    popup._imgIcon = widgets::Picture(panel, "imgIcon", {.at = {0, 120}, .size = {270, 270}});
    Node& price =
        widgets::Pill(panel, "price", {.icon = "ui/coin", .at = {14, -140}, .size = {300, 96}, .hue = Hue::White});
    popup._txtPrice = widgets::LabelOf(price, "txtPrice");
    popup._btnBuy = widgets::Action(panel, "btnBuy", {.label = "kitchen.buy", .at = {0, -300}});
}

}  // namespace scenes
