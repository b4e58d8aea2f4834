/*
 * Builds the rating dialog: a face over turning rays, a question, a row of star buttons and the
 * button that sends the rating. AddRatePopup makes the widgets and hands them to the RateUs
 * component. The buttons and their images go into btnArray and imgArray in the same pass, so one
 * index means the same star in both.
 */
#include "home/rating/rate_us.h"

#include "framework/components/hold_to_scale_button.h"
#include "scenes/home/popups.h"

namespace scenes {

void AddRatePopup(Interface& ui) {
    constexpr int kStars = 5;
    auto [popup, panel, close, title] =
        ui.AddDialog<RateUs>("RateUs", {.title = "rating.title", .size = {860, 980}, .close = "btnClose"});
    popup._panel = panel;
    popup.btnClose = close;
    popup._reviewClient = popup.node().AddChild("reviewClient").Add<ReviewClient>();
    popup.goldStar = Sprite("ui/star_on");
    popup.silverStar = Sprite("ui/star_off");

    widgets::Rays(panel, "rays", {.at = {0, 245}, .diameter = 340});
    widgets::Picture(panel, "face", {.sprite = "live/emoji_love", .at = {0, 245}, .size = {210, 210}});
    widgets::Label(panel, "question", {.text = "rating.question", .at = {0, 40}, .size = {700, 150}, .font = 54});
    Node& stars = widgets::Row(panel, "stars", {.at = {0, -135}, .spacing = 12});
    for (int i = 0; i < kStars; ++i) {
        Button& star = widgets::RoundButton(stars, "star", {.sprite = popup.silverStar, .size = {134, 134}});
        // A star swells instead of sinking, so that it shows around the finger.
        star.node().Add<Framework::HoldToScaleButton>()._scaleTarget = star.face();
        // The scale target above takes the face before it is cleared here; the other way round it
        // would be given null.
        star.SetFace(nullptr);
        popup.btnArray.emplace_back(star);
        popup.imgArray.emplace_back(widgets::BackgroundOf(star.node(), "starImage"));
    }
    popup.btnRate = widgets::Action(panel, "btnRate", {.label = "rating.rate", .at = {0, -335}});
}

}  // namespace scenes
