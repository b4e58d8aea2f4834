#include "scenes/ads/looks.h"

#include <cmath>

#include "engine/base/time.h"
#include "framework/prelude.h"
#include "scenes/widgets/widgets.h"

namespace scenes {
namespace {

using platform::desktop::BannerAd;
using platform::desktop::ConsentForm;
using platform::desktop::FullScreenAd;
using platform::desktop::ReviewPrompt;
using platform::desktop::Snack;
using widgets::Hue;

constexpr float kBannerHeight = 150;
constexpr float kFoldedHeight = 84;

/// Moves its node on the real clock, since tweens and loops stand still while an ad covers the game.
class Motion : public Component {
public:
    using Move = void (*)(Node& node, float seconds);

    explicit Motion(Move move) : _move(move) {}
    // Adds the frame's time before moving, so the first call already gets one frame's worth. A
    // move works from the total alone and keeps no state of its own.
    void Tick() override { _move(node(), _seconds += Time::realDelta()); }

private:
    Move _move;
    float _seconds = 0;
};

void Spin(Node& node, float seconds) {
    node.SetRotation(-10 * seconds);
}

void BounceIn(Node& node, float seconds) {
    // Starts at half size. The cosine turns negative after 0.13 seconds, so the node overshoots,
    // to about 1.10 at 0.26 seconds, and the exponential has all but stilled it after 1 second.
    // The sway of 4 either way goes on.
    node.SetScale(1 - 0.5f * std::exp(-6 * seconds) * std::cos(12 * seconds)).SetRotation(4 * std::sin(2 * seconds));
}

void Pulse(Node& node, float seconds) {
    // Swings between 0.96 and 1.04, about once every 1.26 seconds.
    node.SetScale(1 + 0.04f * std::sin(5 * seconds));
}

Snack MakeSnack(const std::string& id, Color color) {
    // Everything follows from the id: "puffs" gives the sprite ads/puffs and the texts ads.puffs,
    // ads.puffs_slogan and ads.puffs_maker, so a new snack needs all four.
    const auto text = [&id](const char* part) { return LocalizedString("ads." + id + part); };
    return {id, Sprite("ads/" + id), color, text(""), text("_slogan"), text("_maker")};
}

void DressConsentForm(ConsentForm& form) {
    Node& panel = widgets::Dialog(
                      form.node(), "dialog",
                      {.title = "ads.consent_title", .at = {0, 20}, .size = {900, 1180}, .close = "", .hue = Hue::Mint})
                      .panel;
    // Shares its centre with the shield below, so the two must be moved together.
    widgets::Picture(panel, "glow", {.sprite = "ui/rays", .at = {0, 330}, .size = {360, 360}}).node().Add<Motion>(Spin);
    widgets::Picture(panel, "left", {.sprite = "ads/puffs", .at = {-240, 320}, .size = {210, 210}, .rotation = 12});
    widgets::Picture(panel, "right", {.sprite = "ads/fizz", .at = {240, 320}, .size = {210, 210}, .rotation = -4});
    widgets::Picture(panel, "shield", {.sprite = "ui/shield", .at = {0, 330}, .size = {200, 200}});
    widgets::Label(
        panel, "question",
        {.text = "ads.consent_question", .at = {0, 40}, .size = {770, 260}, .font = 46, .weight = Weight::Bold});
    form._accept =
        widgets::Action(panel, "accept", {.label = "ads.consent_accept", .at = {0, -185}, .size = {620, 140}});
    form._decline = widgets::Action(
        panel, "decline", {.label = "ads.consent_decline", .at = {0, -345}, .size = {620, 140}, .hue = Hue::Sky});
    widgets::Label(panel, "note",
                   {.text = "ads.consent_note",
                    .at = {0, -475},
                    .size = {770, 90},
                    .font = 34,
                    .color = widgets::kMocha,
                    .weight = Weight::Bold});
}

void DressFullScreenAd(FullScreenAd& ad, const Snack& snack) {
    // The rays, the glow and the snack are all centred here.
    constexpr Vec2 kHero{0, 130};
    // The countdown and the close button share this place, and are not shown together: Present
    // hides the button, and Tick swaps the two when the time is up.
    constexpr Vec2 kCorner{440, 848};
    Node& page = ad.node();
    widgets::Dimmer(page, "backdrop").SetColor(snack.color);
    widgets::Picture(page, "rays",
                     {.sprite = "ui/rays_white", .at = kHero, .size = {1900, 1900}, .color = Rgb(0xFFFFFF, 0.45f)})
        .node()
        .Add<Motion>(Spin);
    widgets::Picture(page, "glow", {.sprite = "ui/glow", .at = kHero, .size = {1100, 1100}});
    // Each Motion counts from 0 by the same frame times, so the sparkles and the visit button
    // pulse in step.
    for (const Vec2 at : {Vec2(-410, 420), Vec2(420, 330), Vec2(-430, -90), Vec2(400, -170)}) {
        widgets::Picture(page, "sparkle", {.sprite = "ui/sparkle", .at = at, .size = {84, 84}})
            .node()
            .Add<Motion>(Pulse);
    }
    widgets::Picture(page, "snack", {.sprite = snack.picture, .at = kHero, .size = {780, 780}})
        .node()
        .Add<Motion>(BounceIn);
    widgets::Label(
        page, "name",
        {.text = snack.name, .at = {0, 640}, .size = {980, 170}, .font = 128, .outlined = true, .wrap = false});

    Node& card = widgets::Card(page, "card", {{0, -545}, {900, 460}});
    widgets::Label(card, "slogan", {.text = snack.slogan, .at = {0, 110}, .size = {780, 150}, .font = 56});
    ad._visit = widgets::Action(card, "visit", {.label = "ads.visit", .at = {0, -75}, .size = {560, 150}});
    ad._visit->node().Add<Motion>(Pulse);
    widgets::Label(page, "maker",
                   {.text = snack.maker, .at = {0, -840}, .size = {900, 60}, .font = 40, .outlined = true});

    widgets::Badge(page, "mark", {.text = "ads.mark", .at = {-410, kCorner.y}, .size = {180, 64}});
    ad._countdown = widgets::Picture(page, "countdown", {.sprite = "ui/round_cream", .at = kCorner}).node();
    // Starts with the full count, so it must match the initial _secondsLeft of FullScreenAd. As a
    // child of the countdown, it disappears with it.
    ad._seconds = widgets::Label(*ad._countdown, "seconds", {.text = widgets::Plain("3"), .at = {0, 4}, .font = 60});
    ad._close = widgets::RoundButton(page, "close", {.sprite = "ui/close", .at = kCorner});
}

/// A band along the bottom of the window. It returns the button that fills it.
Button& Band(Node& window, std::string name, float height, Color color) {
    constexpr float kEdge = 7;
    Node& band = widgets::Group(window, std::move(name));
    band.SetAnchors({{0, 0}, {1, 0}}).SetPivot({0.5f, 0}).SetSize({0, height});
    band.Add<Image>(Image::Options{.mode = Image::Mode::Plain, .color = widgets::kCocoa});
    // Takes 7 off the height and shifts the centre down by 3.5, so the bottom stays put and an
    // edge 7 high shows above. A band of 150 leaves the button 143.
    Node& visit = widgets::Cover(band, "visit").SetSize({0, -kEdge}).SetAnchoredPosition({0, -kEdge / 2});
    visit.Add<Image>(Image::Options{.mode = Image::Mode::Plain, .color = color});
    return visit.Add<Button>();
}

void DressBanner(BannerAd& banner, const Snack& snack) {
    Node& window = widgets::Group(banner.node(), "window");
    window.Add<FillWindow>();
    Button& tall = Band(window, "unfolded", kBannerHeight, snack.color);
    Button& slim = Band(window, "folded", kFoldedHeight, snack.color);
    // Both bands lead to the snack's page, so a click counts whether the banner is folded or not.
    banner._visits = {tall, slim};
    // The parent is the whole band. Hiding only the button would leave the band's own image on
    // screen.
    banner._unfolded = tall.node().parent();
    banner._folded = slim.node().parent();

    Node& full = tall.node();
    widgets::Picture(full, "snack", {.sprite = snack.picture, .at = {-455, 0}, .size = {134, 134}});
    widgets::Label(full, "name",
                   {.text = snack.name,
                    .at = {-85, 28},
                    .size = {580, 66},
                    .font = 50,
                    .outlined = true,
                    .align = Align::Start,
                    .wrap = false});
    // Its left edge, 15 - 390 = -375, is also that of the name, -85 - 290. A change of either
    // width needs a new centre to keep them in line.
    widgets::Label(full, "slogan",
                   {.text = snack.slogan,
                    .at = {15, -34},
                    .size = {780, 50},
                    .font = 34,
                    .align = Align::Start,
                    .weight = Weight::Bold,
                    .wrap = false});
    widgets::Badge(full, "mark", {.text = "ads.mark", .at = {320, 28}, .size = {170, 56}});
    banner._collapse =
        widgets::RoundButton(full, "collapse", {.sprite = "ui/arrow_down", .at = {475, 0}, .size = {72, 48}});

    widgets::Picture(slim.node(), "snack", {.sprite = snack.picture, .at = {-485, 0}, .size = {70, 70}});
    widgets::Label(slim.node(), "name",
                   {.text = snack.name, .size = {620, 60}, .font = 42, .outlined = true, .wrap = false});
    widgets::Badge(slim.node(), "mark", {.text = "ads.mark", .at = {435, 0}, .size = {170, 56}});
}

void DressReviewPrompt(ReviewPrompt& prompt) {
    // The buttons' centres are 410 apart, so a width of 370 leaves 40 between them.
    constexpr Vec2 kAnswer{370, 130};
    widgets::Dimmer(prompt.node());
    Node& card = widgets::Card(prompt.node(), "card", {.at = {0, -480}, .size = {940, 580}});
    widgets::Label(card, "question", {.text = "store.question", .at = {0, 175}, .size = {800, 140}, .font = 52});
    Node& stars = widgets::Row(card, "stars", {.at = {0, 25}});
    // Plain pictures with nothing to click: only the two buttons below answer the prompt.
    for (int i = 0; i < 5; ++i) widgets::Picture(stars, "star", {.sprite = "ui/star_on"});
    prompt._later =
        widgets::Action(card, "later", {.label = "store.later", .at = {-205, -150}, .size = kAnswer, .hue = Hue::Sky});
    prompt._submit = widgets::Action(card, "submit", {.label = "store.submit", .at = {205, -150}, .size = kAnswer});
}

}  // namespace

platform::desktop::Looks StandInLooks() {
    // NextSnack goes through these in order, so after moons comes puffs again.
    return {.snacks = {MakeSnack("puffs", Rgb(0x9AD9FF)), MakeSnack("rings", Rgb(0xC9B5FF)),
                       MakeSnack("fizz", Rgb(0x8FE5CB)), MakeSnack("moons", Rgb(0xFFDF7E))},
            .choicesLogo = Sprite("ads/choices"),
            .callToAction = LocalizedString("ads.visit"),
            .consentForm = DressConsentForm,
            .reviewPrompt = DressReviewPrompt,
            .fullScreenAd = DressFullScreenAd,
            .banner = DressBanner};
}

}  // namespace scenes
