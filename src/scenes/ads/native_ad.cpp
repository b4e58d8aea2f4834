/*
 * Builds the node tree of a native ad: a holder that starts inactive, a requester inside it, and
 * inside that both the card for a loaded ad and a faint placeholder. The card's pictures and
 * labels are bound to a NativeAds view, which is handed to the requester's component to be filled.
 * HoldsPlace later finds the requester again by its name and reads the same component and view.
 */
#include "scenes/ads/native_ad.h"

#include "ads/native_ads.h"
#include "engine/ui/canvas_group.h"
#include "scenes/widgets/widgets.h"

namespace scenes {
namespace {

constexpr Vec2 kSize{840, 140};

/// Clears the place of an ad while none will come, and leaves it switched on, which is how the requester knows that
/// it has not filled the view yet.
class EmptyPlace : public Component {
public:
    explicit EmptyPlace(NativeAdsAdOnce& requester) : _requester(requester) {}

    void Animate() override { node().Get<CanvasGroup>()->SetAlpha(_requester->AdComing() ? 1 : 0); }

private:
    Ref<NativeAdsAdOnce> _requester;
};

/// Faint, since it stays for as long as there is no ad.
Node& BuildPlaceholder(Node& parent, Ground ground) {
    const Color faint = ground == Ground::Light ? Rgb(0x4A2A33, 0.08f) : Rgb(0xFFFFFF, 0.08f);
    Node& load = widgets::Picture(parent, "load", {.sprite = "ui/box", .size = kSize, .color = faint}).node();
    // The shapes stand about where the card has its icon and headline, so little shifts when an ad
    // replaces them.
    widgets::Picture(load, "icon", {.sprite = "ui/box", .at = {-345, 0}, .size = {100, 100}, .color = faint});
    widgets::Picture(load, "line", {.sprite = "ui/pill", .at = {-70, 0}, .size = {400, 40}, .color = faint});
    return load;
}

NativeAds& BuildView(Node& parent) {
    Node& card = widgets::Picture(parent, "nativeAd", {.sprite = "ui/tile", .size = kSize}).node().SetActive(false);
    auto& view = card.Add<NativeAds>();
    view.bigIcon = widgets::Picture(card, "bigIcon", {.at = {-345, 6}, .size = {110, 110}});
    view.headline = widgets::Label(
        card, "headline", {.at = {-80, 30}, .size = {400, 54}, .font = 42, .align = Align::Start, .wrap = false});
    // The view keeps no reference to the mark, whose text is fixed. It spans -280 to -150,
    // starting level with the headline, and the advertiser follows from -145 to 125.
    widgets::Label(card, "mark",
                   {.text = "ads.mark",
                    .at = {-215, -18},
                    .size = {130, 44},
                    .font = 30,
                    .color = widgets::kBerry,
                    .align = Align::Start,
                    .wrap = false});
    view.advertiser = widgets::Label(card, "advertiser",
                                     {.at = {-10, -18},
                                      .size = {270, 44},
                                      .font = 30,
                                      .color = widgets::kMocha,
                                      .align = Align::End,
                                      .weight = Weight::Bold,
                                      .wrap = false});
    widgets::Picture(card, "button", {.sprite = "ui/pill_violet", .at = {265, 6}, .size = {250, 84}});
    view.cta =
        widgets::Label(card, "cta", {.at = {265, 7}, .size = {216, 110}, .font = 36, .outlined = true, .wrap = false});
    // The tile reaches 420 x 70 from its middle and this icon 426 x 78, so it overhangs the corner
    // slightly.
    view.smallIconChoice = widgets::Picture(card, "smallIconChoice", {.at = {404, 56}, .size = {44, 44}});
    return view;
}

}  // namespace

Node& NativeAd(Node& parent, Vec2 at, Ground ground) {
    Node& holder = widgets::Group(parent, "nativeAds", {at, kSize}).SetActive(false);
    Node& requester = widgets::Cover(holder, "requester");
    NativeAds& view = BuildView(requester);
    view.load = BuildPlaceholder(requester, ground);
    auto& asker = requester.Add<NativeAdsAdOnce>();
    asker.nativeAd = view;
    // EmptyPlace looks this group up on its own node whenever it animates, so both must sit on the
    // placeholder.
    view.load->Add<CanvasGroup>();
    view.load->Add<EmptyPlace>(asker);
    return holder;
}

bool HoldsPlace(const Node& holder) {
    const Node& requester = holder.Find("requester");
    const Ref<NativeAdsAdOnce> asker = requester.Get<NativeAdsAdOnce>();
    // An inactive requester holds no place, even if its view was filled earlier.
    return requester.active() && (asker->nativeAd->hasAD || asker->AdComing());
}

}  // namespace scenes
