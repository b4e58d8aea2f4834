// The job's screen, from the top: the round, the clock, the order in its bubble, and the answers on the counter.
#include "engine/ui/canvas_group.h"
#include "livestream/job/screen_in_game.h"
#include "scenes/common/back_button.h"
#include "scenes/common/orders.h"
#include "scenes/job/job_parts.h"

namespace scenes {
namespace {

using namespace JobGame;

constexpr Vec2 kOrderIcon{150};
constexpr Vec2 kAnswerSize{280};
// Shared by the row of answers and the tutorial's point, so that both move together.
constexpr float kAnswersY = -650;

RoundText& Round(Node& page) {
    Node& pill = widgets::Pill(page, "roundText", {.icon = "home/bell", .at = {-170, 848}, .size = {250, 84}});
    auto& round = pill.Add<RoundText>();
    round._txtRound = widgets::LabelOf(pill, "txtRound");
    return round;
}

// The clock starts at scale 0, so it takes up its place unseen until something scales it up.
TimeProgressBar& Clock(Node& page) {
    Node& clock = widgets::Group(page, "timeProgressBar", {.at = {0, 716}}).SetScale(0);
    auto& bar = clock.Add<TimeProgressBar>();
    bar._progressValue = widgets::Bar(clock, "progressValue", {.at = {30, 0}, .size = {720, 64}});
    widgets::Picture(clock, "icon", {.sprite = "ui/clock", .at = {-350, 2}, .size = {110, 110}});
    return bar;
}

/// The bubble grows out of its tail, and is as long as the order.
QuestionPanel& Order(Node& page) {
    // The bubble and its tail both hang under this node, so scaling it from 0 grows them as one.
    // Its origin is the point they grow from.
    Node& tip = widgets::Group(page, "questionPanel", {.at = {0, 320}}).SetScale(0);
    Node& bubble =
        widgets::Picture(tip, "contentParent", {.sprite = "job/order_bubble", .at = {0, 160}, .size = {240, 240}})
            .node();
    // The row is fitted to its children: an order of three icons of 150 with two gaps of 8 takes
    // 466, and the padding comes on top. The size of 240 given above is only a start.
    bubble.Add<RowLayout>(RowLayout::Options{.spacing = 8, .padding = 42, .fit = true});
    const Sprite tail("ui/bubble_tail");
    // The node takes over the sprite's own pivot, so the tail is placed by the point marked in the
    // picture and not by its middle.
    widgets::Picture(tip, "tail", {.sprite = tail, .at = {0, 40}}).node().SetPivot(tail.pivot());

    auto& panel = tip.Add<QuestionPanel>();
    panel._canvasGroup = tip.Add<CanvasGroup>();
    panel._contentParent = bubble;
    return panel;
}

AnswerPanel& Answers(Node& page) {
    Node& row = widgets::Group(page, "answerPanel", {.at = {0, kAnswersY}});
    auto& panel = row.Add<AnswerPanel>();
    panel._canvasGroup = row.Add<CanvasGroup>();
    // Tiles 280 wide with centres 325 apart leave gaps of 45. ReadJobItems demands one item type
    // for each answer button, counted by MaxAnswerItems, so a change in the number of tiles
    // concerns that constant as well.
    for (const float x : {-325.f, 0.f, 325.f}) {
        Button& tile = widgets::Tile(row, "btnAnswer", {.at = {x, 0}, .size = kAnswerSize});
        // AnswerItem holds its own pair of tile sprites for enabled and disabled, so the button's
        // own greying is switched off.
        tile.SetGreysOut(false);
        auto& item = tile.node().Add<AnswerItem>();
        item._btnAnswer = tile;
        item._background = widgets::BackgroundOf(tile.node());
        item._icon = widgets::IconOf(tile.node());
        item._iconEnable = Sprite("ui/tile");
        item._iconDisable = Sprite("ui/tile_grey");
        // The items are stored from left to right, so an index into _answerItems is also a
        // position on the counter.
        panel._answerItems.emplace_back(item);
    }
    return panel;
}

TextStart& ReadyGo(Node& page) {
    Node& place = widgets::Group(page, "textStart", {.at = {0, 200}});
    // Makes one word of the start. Neither word is given a position of its own, so both lie on the
    // group's origin and would overlap if shown together.
    const auto shout = [&](std::string name, const widgets::Words& text, float font, Color color) -> Node& {
        return widgets::Label(
                   place, std::move(name),
                   {.text = text, .size = {940, 360}, .font = font, .outlined = true, .color = color, .wrap = false})
            .node();
    };
    auto& start = place.Add<TextStart>();
    start._ready = shout("ready", "job.ready", 190, widgets::kSun);
    start._go = shout("go", "job.go", 260, widgets::kMint);
    return start;
}

Node& VipBanner(Node& page) {
    Node& banner = widgets::Group(page, "vipArrival", {.at = {0, 160}});
    widgets::Rays(banner, "rays", {.at = {0, 40}, .diameter = 1000});
    widgets::Picture(banner, "banner", {.sprite = "job/vip_banner", .at = {0, 55}});
    widgets::Label(banner, "label",
                   {.text = "job.vip", .size = {620, 120}, .font = 84, .outlined = true, .wrap = false});
    widgets::Sparkles(banner, "sparkles", {.at = {0, 40}, .size = {900, 420}});
    return banner;
}

}  // namespace

// Builds the parts in turn and hands each to the screen component, which has to exist first
// because its node is the parent of them all.
void AddJobBoard(Interface& ui) {
    auto& screen = ui.AddScreen<JobGame::ScreenInGame>("ScreenInGame");
    Node& page = screen.node();
    screen._btnBack = BackButton(page, "btnBack");
    // In the top row, with the wallet: over the dimming of the job's introduction, so the way back stays open.
    screen._btnBack->node().Add<Canvas>(order::kHeader);
    screen._roundText = Round(page);
    screen._timeProgressBar = Clock(page);
    screen._questionPanel = Order(page);
    screen._answerPanel = Answers(page);
    screen._textStart = ReadyGo(page);
    screen._vipArrival = VipBanner(page);
    // The point is (50, -620). The middle tile reaches from -140 to 140 across and from -790 to
    // -510 up, so the point lies on it, a little right of and above its centre.
    ui.AddTutorialPoint(EPointType::FirstAnswerJob, page, {50, kAnswersY + 30});
}

// The function dresses one empty cell and leaves the item holding its parts. The shadow and the
// icon get no sprite here, as that depends on the order.
Template QuestionItemTemplate() {
    return {
        "QuestionItem", [](Node& cell) {
            auto& item = cell.SetSize(kOrderIcon).Add<QuestionItem>();
            // Set at (4, -2) against the icon's (0, 6), the shadow shows 4 to the right of the
            // icon and 8 below it.
            item._shadow =
                widgets::Picture(cell, "shadow", {.at = {4, -2}, .size = kOrderIcon, .color = Rgb(0x000000, 0.14f)});
            item._itemIcon = widgets::Picture(cell, "itemIcon", {.at = {0, 6}, .size = kOrderIcon});
            item._mask = widgets::Picture(
                cell, "mask", {.sprite = "ui/box", .at = {0, 4}, .size = {156, 164}, .color = Rgb(0xFFFFFF, 0.15f)});
            // The tick and the cross share one spot, so only one of them should be active at a
            // time.
            item._correctIcon = widgets::Picture(cell, "correctIcon", {.sprite = "ui/tick", .at = {28, -36}}).node();
            item._wrongIcon = widgets::Picture(cell, "wrongIcon", {.sprite = "ui/cross", .at = {28, -36}}).node();
            Node& top = widgets::Group(cell, "top", {.at = {0, 104}});
            item._arrow = widgets::Picture(top, "arrow", {.sprite = "ui/arrow_down"}).node();
        }};
}

Template AnswerMaskTemplate() {
    return {"AnswerMask", [](Node& mask) {
                // Takes 0.72 of the answer tile, a square of 201.6, so the picture stays inside
                // the tile's edge and follows its size.
                mask.Add<AnswerMask>()._maskImage = widgets::Picture(mask, "maskImage", {.size = kAnswerSize * 0.72f});
            }};
}

}  // namespace scenes
