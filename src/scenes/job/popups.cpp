// The card that explains the job, and the printer with the bill.
#include "engine/ui/canvas.h"
#include "livestream/job/popup_completed.h"
#include "livestream/job/popup_introduce.h"
#include "scenes/common/loops.h"
#include "scenes/common/orders.h"
#include "scenes/job/job_parts.h"

namespace scenes {
namespace {

using namespace JobGame;

// The time the closing text takes to come and again to go. The printer's delay is worked out from
// it, so a change here keeps the two in step.
constexpr float kFinishSeconds = 0.4f;

/// An order that is two thirds served.
void ExampleOrder(Node& panel, Vec2 at) {
    Node& box = widgets::Picture(panel, "example", {.sprite = "ui/inset", .at = at, .size = {700, 260}}).node();
    // x steps through -210, 0 and 210, which centres the three pictures in the box.
    for (float x = -210; const char* item : {"job/tea_1", "job/burger_1", "job/pizza_1"}) {
        widgets::Picture(box, "item", {.sprite = item, .at = {x, -6}, .size = {190, 190}});
        // Holds for x = -210 and x = 0, so the first two items are ticked. The third, at 210, gets
        // the arrow below instead, which marks it as the next to serve.
        if (x <= 0) widgets::Picture(box, "tick", {.sprite = "ui/tick", .at = {x + 50, -60}});
        x += 210;
    }
    widgets::Picture(box, "arrow", {.sprite = "ui/arrow_down", .at = {210, 116}})
        .node()
        .Add<Loop>(Loop::Hop(1, {0, 24}));
}

/// Shows what is written on the paper above it only as far down as the paper has been printed.
class PrintedPart : public RectClip {
public:
    // Keeps the full width of the paper and takes its height times its fill: at a fill of 0.5 the
    // upper half of the writing shows. The parent must carry an Image, as the pointer is used
    // without a check.
    void Arrange() override {
        const Node& paper = *node().parent();
        node().SetSize(paper.size() * Vec2(1, paper.Get<Image>()->fill()));
    }
};

/// A caption, a coin, and between them the amount, which is returned.
Text& BillLine(Node& ink, std::string name, const widgets::Words& caption, float y, float font, Color color) {
    // The name is copied here and moved from further down, so this line has to come first. The
    // anchor is the top middle of the paper, which makes y a distance down from its upper edge.
    Node& line = widgets::Group(ink, name + "Line", {.at = {0, y}}).SetAnchors(Anchors::At(0.5f, 1));
    // The caption reaches from -265 to 15, the amount from 15 to 195 and the coin from 204 to 268,
    // so a wider caption would run into the amount. The caption is set 10 smaller than the amount.
    widgets::Label(
        line, "caption",
        {.text = caption, .at = {-125, 0}, .size = {280, 80}, .font = font - 10, .align = Align::Start, .wrap = false});
    widgets::Picture(line, "coin", {.sprite = "ui/coin", .at = {236, 0}, .size = {64, 64}});
    return widgets::Label(
        line, std::move(name),
        {.at = {105, 0}, .size = {180, 80}, .font = font, .color = color, .align = Align::End, .wrap = false});
}

// Hangs the bill from the printer's origin and fills it with writing. The bill begins inactive and
// with a fill of 0, so raising the fill is what prints it.
void BuildBill(PopupCompleted& popup, Node& printer) {
    const Sprite paper("job/bill");
    Node& bill = widgets::Group(printer, "bill", {.size = paper.size()}).SetPivot({0.5f, 1}).SetActive(false);
    // The image has to be on the bill before PrintedPart is arranged, since that reads the fill
    // from it.
    popup._bill = bill.Add<Image>(Image::Options{.sprite = paper, .fill = 0, .fillFrom = Image::Edge::Top});

    // Anchor and pivot both sit at the top, so the ink stays fixed to the paper's upper edge while
    // its height grows downwards.
    Node& ink = widgets::Group(bill, "ink").SetAnchors(Anchors::At(0.5f, 1)).SetPivot({0.5f, 1});
    ink.Add<PrintedPart>();
    widgets::Label(ink, "title", {.text = "job.bill", .at = {0, -240}, .size = {540, 80}, .font = 60, .wrap = false})
        .node()
        .SetAnchors(Anchors::At(0.5f, 1));
    popup._txtOrdinaryIncome = BillLine(ink, "txtOrdinaryIncome", "job.customers", -355, 54, widgets::kCocoa);
    popup._txtVipIncome = BillLine(ink, "txtVipIncome", "job.vip_income", -445, 54, widgets::kCocoa);
    widgets::Picture(ink, "rule", {.sprite = "ui/pill", .at = {0, -512}, .size = {540, 6}, .color = widgets::kBiscuit})
        .node()
        .SetAnchors(Anchors::At(0.5f, 1));
    popup._txtTotalIncome = BillLine(ink, "txtTotalIncome", "job.total", -586, 68, widgets::kBerry);
}

}  // namespace

// Builds the card that is shown before the first round, and leaves the popup holding the panel and
// the start button.
void AddJobIntroduction(Interface& ui) {
    auto& popup = ui.AddPopup<PopupIntroduce>("PopupIntroduce");
    widgets::Dimmer(popup.node());
    // It slides down through the top row, and back up.
    Node& panel = widgets::Card(popup.node(), "panel", {.size = {860, 1000}});
    panel.Add<Canvas>(order::kCrossingCards);
    popup._panel = panel;
    widgets::Ribbon(panel, "ribbon", {.title = "job.title", .at = {0, 488}});
    ExampleOrder(panel, {0, 220});
    widgets::Label(panel, "howTo", {.text = "job.how_to", .at = {0, -35}, .size = {720, 200}, .font = 46});
    widgets::Label(panel, "vipHint",
                   {.text = "job.vip_hint", .at = {0, -180}, .size = {720, 60}, .font = 40, .color = widgets::kBerry});
    popup._btnStart =
        widgets::Action(panel, "btnStart", {.label = "job.start", .at = {0, -340}, .hue = widgets::Hue::Pink});
    popup._btnStart->SetGreysOut(false);
    // At the button's end, so that the hand leaves its word in sight.
    ui.AddTutorialPoint(EPointType::StartJob, panel, {195, -350});
}

// Stages the end of the shift: the closing text comes and goes, then the printer appears with the
// bill. The popup is given both, with the confirm button hung on the printer so that it moves
// along.
void AddJobBill(Interface& ui) {
    auto& popup = ui.AddPopup<PopupCompleted>("PopupCompleted");
    Node& page = popup.node();
    widgets::Dimmer(page, "dimmer", 0.8f);

    Text& finish = widgets::Label(page, "textFinish",
                                  {.text = "job.finish",
                                   .at = {0, 160},
                                   .size = {960, 240},
                                   .font = 150,
                                   .outlined = true,
                                   .color = widgets::kSun,
                                   .wrap = false});
    // The animation sits on the label's own node and is also told which label it drives.
    popup._textFinish = finish.node().Add<TextAnim>();
    popup._textFinish->_text = finish;
    popup._textFinish->_duration = kFinishSeconds;
    popup._textFinish->_easeShow = Ease::OutBack;
    popup._textFinish->_easeHide = Ease::InBack;

    // Its origin is the slot. It waits within the window, so it is clear until the text has gone.
    constexpr float kSetsOff = 2 * kFinishSeconds + 0.5f;
    Node& printer = widgets::Group(page, "printer", {.at = {0, 960}}).SetActive(false);
    printer.Add<Canvas>(order::kCrossingCards);
    // With 0.4 seconds in, 0.4 out and 0.5 between, kSetsOff is 1.3. The printer stays clear until
    // then and is fully visible at 1.42.
    printer.Add<Loop>(Loop::Options{.alpha = {{{kSetsOff, 0}, {kSetsOff + 0.12f, 1}}}});
    widgets::Picture(printer, "body", {.sprite = "job/printer", .at = {0, 110}});
    popup._printer = printer;
    BuildBill(popup, printer);

    // Measured from the printer, whose origin is at 960, so the button stands at 35 on the page.
    popup._btnConfirm = widgets::Action(printer, "btnConfirm", {.label = "common.ok", .at = {0, -925}});
    ui.AddTutorialPoint(EPointType::ConfirmJob, printer, {130, -935});
}

}  // namespace scenes
