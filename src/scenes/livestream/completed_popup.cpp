/*
 * Fills a completed popup that already exists, so that `AddCompletedPopup` can use the same looks
 * for any type derived from it. The card holds two tallies, a track of multipliers and two
 * buttons, one for the multiplied reward and one for the plain one. Each part that changes later
 * is stored in the popup's fields as it is built, and the numbers are left blank here.
 */
#include "scenes/livestream/reward_popups.h"

namespace scenes {
namespace {

using Livestream::RewardMover;

constexpr Vec2 kCardSize{940, 1370};

/// A sunken box with a picture, a caption and the number that is returned.
Text& Tally(Node& panel, std::string name, const widgets::Art& icon, const widgets::Words& caption, Vec2 at) {
    Node& box = widgets::Picture(panel, name + "Box", {.sprite = "ui/inset", .at = at, .size = {400, 170}}).node();
    widgets::Picture(box, "icon", {.sprite = icon, .at = {-130, 0}, .size = {100, 100}});
    widgets::Label(box, "caption",
                   {.text = caption, .at = {55, 42}, .size = {250, 48}, .font = 34, .color = widgets::kMocha});
    // The number takes the bare name and its box the name with "Box" added. The name is moved from
    // here, so this has to stay its last use.
    return widgets::Label(box, std::move(name), {.at = {55, -22}, .size = {250, 80}, .font = 64, .wrap = false});
}

RewardMover& Multipliers(Node& panel, Vec2 at) {
    // The slots mirror each other around the 5 in the middle, and their order here is their order
    // from left to right.
    constexpr std::pair<int, const char*> kSlots[]{{2, "live/slot_mint"},
                                                   {3, "live/slot_sky"},
                                                   {5, "live/slot_pink"},
                                                   {3, "live/slot_sky"},
                                                   {2, "live/slot_mint"}};
    constexpr float kPitch = 160;

    Node& track =
        widgets::Picture(panel, "rewardMover", {.sprite = "live/multiplier_track", .at = at, .size = {840, 160}})
            .node();
    auto& mover = track.Add<RewardMover>();
    // Five slots 160 apart are centred on the track at -320, -160, 0, 160 and 320. Another number
    // of slots needs another start. Together they are 796 wide, inside the track's 840.
    float x = -2 * kPitch;
    for (const auto& [times, sprite] : kSlots) {
        Node& slot =
            widgets::Picture(track, "slot", {.sprite = sprite, .at = {x, 0}, .size = {kPitch - 4, 120}}).node();
        widgets::Label(slot, "label",
                       {.text = widgets::Plain(fmt::format("x{}", times)), .at = {0, 6}, .font = 60, .outlined = true});
        // The label and the component take the same `times`, so the factor shown cannot differ
        // from the factor stored.
        slot.Add<Livestream::MultipleReward>().MultipleTime = times;
        mover._items.emplace_back(slot);
        x += kPitch;
    }
    // The arrow is a child of the track, like the slots, so its x can be compared with theirs
    // directly.
    mover._arrow = widgets::Picture(track, "arrow", {.sprite = "live/multiplier_arrow", .at = {0, -100}}).node();
    return mover;
}

}  // namespace

void BuildCompletedPopup(Livestream::CompletedPopup& popup, Interface& ui) {
    widgets::Dimmer(popup.node());
    Node& panel = widgets::Card(popup.node(), "panel", {.at = {0, -40}, .size = kCardSize});
    widgets::Rays(panel, "rays", {.at = {0, 400}, .diameter = 500});
    // The ribbon's middle is at 1370 / 2 - 12 = 673, so it straddles the card's top edge.
    widgets::Ribbon(panel, "ribbon", {.title = "live.completed", .at = {0, kCardSize.y / 2 - 12}, .width = 800});
    widgets::Picture(panel, "trophy", {.sprite = "live/trophy", .at = {0, 400}, .size = {340, 340}});
    widgets::Sparkles(panel, "sparkles", {.at = {0, 400}, .size = {560, 300}});

    popup.LiveCountText = Tally(panel, "LiveCountText", "ui/eye", "live.viewers", {-215, 115});
    popup.CommentCountText = Tally(panel, "CommentCountText", "ui/chat", "live.comments", {215, 115});
    popup._rewardMover = Multipliers(panel, {0, -90});

    Button& ads = widgets::Action(panel, "adsButton",
                                  {.at = {0, -350}, .size = {560, 184}, .hue = widgets::Hue::Violet, .font = 84});
    popup._adsButton = ads;
    // The button is made without a label because its amount is not known yet. Its text is moved 12
    // to the left to leave room for the coin at 178.
    popup._adsMoneyText = widgets::LabelOf(ads.node(), "adsMoneyText");
    popup._adsMoneyText->node().SetAnchoredPosition({-12, 8});
    widgets::Picture(*ads.face(), "coin", {.sprite = "ui/coin", .at = {178, 8}});
    popup._rewardButton = widgets::Action(panel, "rewardButton",
                                          {.label = LocalizedString("live.collect", GameConfig::DefaultMoneyReward),
                                           .at = {0, -540},
                                           .size = {480, 126}});

    popup._header = widgets::Cover(popup.node(), "header");
    // The money panel belongs to the interface, and the popup only refers to it. It is the same
    // one that the rest of the scene shows.
    popup._moneyPanel = ui.money().node();
}

}  // namespace scenes
