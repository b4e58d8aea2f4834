/*
 * Holds the small animated parts of the job game's board: the round counter, the ready-and-go
 * text, the time bar and a pop-up text. They share ScaleIn, which switches a node on before it
 * grows, and ScaleOut, which switches it off once it has shrunk.
 */
#include "livestream/job/board_widgets.h"

#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "livestream/job/job_asset.h"

namespace JobGame {

Tween Rescale(Ref<Node> node, float scale, float duration, Ease ease) {
    // Without this, a ScaleOut still under way would work against the new tween and switch the
    // node off at its end.
    tween::Kill(node);
    return tween::Scale(node, scale, duration).SetEase(ease);
}

Tween ScaleIn(Ref<Node> node, float duration, Ease ease) {
    node->SetActive(true);
    return Rescale(node, 1, duration, ease);
}

Tween ScaleOut(Ref<Node> node, float duration, Ease ease) {
    // The node's reference is captured by value, because the callback runs after this function has
    // returned.
    return Rescale(node, 0, duration, ease).OnComplete([node] { node->SetActive(false); });
}

void RoundText::SetRoundText(int round) {
    _txtRound->SetText(fmt::format("{}/{}", round, JobGameConfig::MaxRound));
}

void TextStart::SetDefault() {
    for (const Ref<Node>& text : {_ready, _go}) text->SetScale(0).SetActive(false);
}

Sequence TextStart::StartText() {
    // Both ScaleIn calls run while the sequence is being built, so both texts are active from the
    // start. _go stays unseen only because SetDefault has put its scale at 0, so SetDefault must
    // have run before. The whole lasts 0.8 + 0.8 + 0.2 = 1.8.
    return Sequence(this)
        .Append(ScaleIn(_ready, 0.8f, Ease::OutBack).OnComplete([this] { _ready->SetActive(false); }))
        .Append(ScaleIn(_go, 0.8f, Ease::OutBack))
        .AppendInterval(0.2f)
        .AppendCallback([this] { SetDefault(); });
}

Tween TimeProgressBar::OnShow() {
    SetProgressValue(1);
    return ScaleIn(node(), JobGameConfig::DefaultDuration);
}

Tween TimeProgressBar::OnHide() {
    return ScaleOut(node(), JobGameConfig::DefaultDuration);
}

void TimeProgressBar::StartTimeCountDown(float duration, Action onTimeOut) {
    // The bar may stand anywhere after a stopped countdown, so it is filled before it starts to
    // empty.
    SetProgressValue(1);
    tween::Fill(_progressValue, 0, duration).OnComplete(std::move(onTimeOut));
}

void TimeProgressBar::StopTimeCountDown() {
    // The bar keeps the fill it had reached until the next show or countdown.
    tween::Kill(_progressValue);
}

void TimeProgressBar::SetProgressValue(float fill) {
    _progressValue->SetFill(fill);
}

TextAnim& TextAnim::OnInit() {
    // Starts at nothing, so that a later ScaleIn has something to grow from.
    node().SetScale(0).SetActive(false);
    return *this;
}

TextAnim& TextAnim::SetText(std::string_view text) {
    _text->SetText(text);
    return *this;
}

}  // namespace JobGame
