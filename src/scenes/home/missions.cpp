/*
 * Builds the daily missions: their side button, their popup, and the layout of one mission's row.
 * AddMissionsPopup reads the missions and gives the popup a template that wraps BuildRow, so no
 * row is built here. The panel sits inside a clip whose upper edge is at the rod's height, which
 * lets it seem to roll down from the rod. The header with the rod, ribbon and close button stays
 * outside that clip.
 */
#include "home/missions/daily_button.h"
#include "home/missions/popup_daily_missions.h"
#include "scenes/home/popups.h"

namespace scenes {
namespace {

using widgets::Hue;

constexpr Vec2 kRow{860, 190};
constexpr Vec2 kPanel{960, 1440};
/// The height of the rod that the panel rolls down from.
constexpr float kRod = 690;
/// The rod lies on the card, this far inside each of its edges.
constexpr float kRodInset = 20;
/// How much of the panel stays rolled up, so that its upper corners never show.
constexpr float kTucked = 90;

// Lays out one row around its centre and hands the parts to MissionItem. What differs between
// missions is left open: the icon has no sprite and the texts are empty.
void BuildRow(Node& row) {
    constexpr Vec2 kClaimAt{292, 6};
    constexpr Vec2 kClaimSize{224, 116};
    // The texts keep this far from the button, so that none seems to run into it.
    constexpr float kClear = 24;
    // 292 - 112 - 24 = 156, the right end that the description and the reward share.
    constexpr float kTextsEnd = kClaimAt.x - kClaimSize.x / 2 - kClear;
    constexpr float kBarY = -24;
    auto& item = row.SetSize(kRow).Add<MissionItem>();
    widgets::Picture(row, "background", {.sprite = "ui/panel", .size = kRow});
    item._missionIcon = widgets::Picture(row, "missionIcon", {.at = {-338, 8}, .size = {124, 124}});
    item._progressBar = widgets::Bar(row, "progressBar", {.at = {-136, kBarY}, .size = {252, 56}, .hue = Hue::Sun});
    widgets::Picture(row, "coin", {.sprite = "ui/coin", .at = {28, kBarY}, .size = {54, 54}});

    // Under the button, which goes when the reward is claimed.
    widgets::Picture(row, "tick", {.sprite = "ui/tick", .at = kClaimAt, .size = {96, 96}});
    Button& claim = widgets::Action(row, "receiveButton",
                                    {.label = "missions.claim", .at = kClaimAt, .size = kClaimSize, .font = 44});
    item.receiveButton = claim;
    item._buttonReceiveImage = widgets::BackgroundOf(claim.node(), "buttonReceiveImage");
    item._receivedSprite = widgets::Shape("button", Hue::Mint);
    item._notReceivedSprite = widgets::Shape("button", Hue::Grey);
    item._receiveText = widgets::LabelOf(claim.node(), "receiveText");
    item._receiveText->SetColor(widgets::kBiscuit);

    // The labels come after the pictures, so that all rows are drawn in the same few batches.
    constexpr float kTextsStart = -262;
    // Runs from -262, where the progress bar also starts, to 156: 418 px wide around -53.
    item.descriptionText = widgets::Label(row, "descriptionText",
                                          {.at = {(kTextsStart + kTextsEnd) / 2, 46},
                                           .size = {kTextsEnd - kTextsStart, 60},
                                           .font = 38,
                                           .align = Align::Start,
                                           .wrap = false});
    item.progressText =
        widgets::Label(row, "progressText", {.at = {-136, kBarY}, .size = {220, 50}, .font = 32, .wrap = false});
    // The coin ends at 28 + 27 = 55, so the reward starts 5 px after it and has 96 px, up to 156.
    constexpr float kRewardStart = 60;
    item.rewardText = widgets::Label(row, "rewardText",
                                     {.at = {(kRewardStart + kTextsEnd) / 2, kBarY},
                                      .size = {kTextsEnd - kRewardStart, 50},
                                      .font = 36,
                                      .color = widgets::kBerry,
                                      .align = Align::Start,
                                      .wrap = false});
}

}  // namespace

DailyButton& BuildDailyButton(Node& parent, const IconTileOptions& options) {
    auto& button = SideButton<DailyButton>(parent, "dailyButton", options);
    button._notiIcon = RedDot(*button.Btn->face());
    return button;
}

void AddMissionsPopup(Interface& ui) {
    auto& popup = ui.AddPopup<PopupDailyMissions>("PopupDailyMissions");
    Node& page = popup.node();
    popup.missionData = ReadMissions();
    popup.missionItemTemplate = {"MissionItem", BuildRow};
    widgets::Dimmer(page);

    // The part of the panel that hangs below the rod: 1440 - 90 = 1350.
    const float drop = kPanel.y - kTucked;
    // The centre is at 690 - 675 = 15, so the clip's upper edge is at the rod's height and its
    // lower edge at -660.
    Node& opening = widgets::Group(page, "opening", {.at = {0, kRod - drop / 2}, .size = {1080, drop}});
    opening.Add<RectClip>();
    // Raised by 45, the panel's lower edge meets the clip's, and its upper 90 px lie above the
    // clip and stay hidden. Position 0 within "rest" is thus the panel's open place.
    Node& rest = widgets::Group(opening, "rest", {.at = {0, kTucked / 2}});
    popup._panel = widgets::Card(rest, "panel", {.size = kPanel});
    widgets::Picture(*popup._panel, "inset", {.sprite = "ui/inset", .at = {0, -16}, .size = {896, 1130}});
    popup.scrollRect =
        widgets::List(*popup._panel, "scrollRect", {.at = {0, -20}, .size = {896, 1118}, .spacing = 12, .padding = 14});
    popup.contentRect = popup.scrollRect->content().SetName("contentRect");
    // The name must match the label that BuildRow makes in each row.
    popup.contentRect->Add<EvenText>("descriptionText");
    popup._blankText =
        widgets::Label(
            *popup._panel, "blankText",
            {.text = "missions.hint", .at = {0, -630}, .size = {820, 70}, .font = 42, .color = widgets::kMocha})
            .node();

    // Added after the clipped group and outside it, so that the rod and the ribbon are drawn
    // whole, over the line where the panel is cut.
    Node& header = widgets::Group(page, "header", {.at = {0, kRod}});
    widgets::Picture(header, "rod", {.sprite = "ui/pill_cream", .size = {kPanel.x - 2 * kRodInset, 104}});
    widgets::Ribbon(header, "ribbon", {.title = "missions.title", .width = 740});
    popup._header = header;
    popup.btnClose = widgets::RoundButton(header, "btnClose", {.sprite = "ui/close", .at = {466, 0}});
    popup.btnClose->SetGreysOut(false);
}

}  // namespace scenes
