/*
 * Shows the customer's order as a row of pooled items. OnShow() fits the row to the round's count,
 * draws an item for each place and puts the arrow on the first. After that the arrow follows the
 * controller's OnQuestionChanged. Each item keeps the id that CheckAnswer() compares.
 */
#include "livestream/job/question_panel.h"

#include "core/pool/pool_manager.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "framework/frame_work_utility.h"
#include "livestream/job/board_widgets.h"
#include "livestream/job/job_game_controller.h"

namespace JobGame {

void QuestionItem::Setup(int id, const Sprite& icon) {
    _id = id;
    SetIcon(icon);
    _correctIcon->SetActive(false);
    _wrongIcon->SetActive(false);
    SetArrowActive(false);
    _mask->node().SetActive(true);
}

void QuestionItem::SetIcon(const Sprite& icon) {
    _itemIcon->SetSprite(icon);
    _shadow->SetSprite(icon);
}

void QuestionItem::SetArrowActive(bool active) {
    // The bounce has no end of its own, so it has to be killed here. It may stop anywhere between
    // 50 and 10, so y is put back as well.
    tween::Kill(_arrow);
    _arrow->SetActive(active).SetAnchoredPosition({_arrow->anchoredPosition().x, 50});
    if (!active) return;
    tween::MoveAnchoredY(_arrow, 10, 0.5f).SetEase(Ease::InOutSine).SetLoops(Tween::kForever, LoopType::Yoyo);
}

void QuestionItem::SetActiveCorrect(bool isCorrect) {
    _correctIcon->SetActive(isCorrect);
    _wrongIcon->SetActive(!isCorrect);
    _mask->node().SetActive(!isCorrect);
}

void QuestionItem::PunchScale() {
    tween::PunchScale(node(), 0.5f, 0.1f).SetEase(Ease::InOutElastic);
}

void QuestionPanel::OnInit() {
    _isFirstRound = false;
    OnHide();
}

Tween QuestionPanel::OnShow() {
    Setup();
    FrameWorkUtility::SetActive(_canvasGroup, true);
    return Rescale(node(), 1, JobGameConfig::DefaultDuration);
}

Tween QuestionPanel::OnHide() {
    // Waits for the scaling to end, or the row would vanish before it has shrunk.
    const auto hide = [this] { FrameWorkUtility::SetActive(_canvasGroup, false); };
    return Rescale(node(), 0, JobGameConfig::DefaultDuration).OnComplete(hide);
}

void QuestionPanel::Setup() {
    HandleQuestionNumber();
    const JobGameController& game = JobGameController::Instance();
    for (const Ref<QuestionItem>& item : _questionItems) {
        // Each place is drawn on its own, so an order may ask for the same item twice.
        const JobItemData& wanted = FrameWorkUtility::PickRandom(game.GetJobItemList());
        item->Setup(wanted.ID, wanted.AnswerImage);
    }
    // Comes after the random draw, since it overwrites the first three places.
    if (!game.CompletedTutorial() && !_isFirstRound) HandleForTutorial(game.GetJobItemList());
    GetQuestionItem(0).SetArrowActive(true);
}

void QuestionPanel::HandleQuestionNumber() {
    const int count = JobGameController::Instance().roundData().NumberOfQuestions;
    while (std::ssize(_questionItems) < count) {
        _questionItems.emplace_back(
            PoolManager::Instance().Spawn<QuestionItem>(PoolType::QuestionItem, _contentParent));
    }
    // Despawns each item before dropping its reference: going from five to three gives back the
    // last two.
    for (; std::ssize(_questionItems) > count; _questionItems.pop_back()) _questionItems.back()->DespawnSelf();
}

void QuestionPanel::HandleForTutorial(const std::vector<JobItemData>& answers) {
    _isFirstRound = true;
    // These are indexes into the answers: the order is the second, the third and the second again.
    // With fewer than three places or three answers, at() throws.
    for (int question = 0; const int answer : {1, 2, 1}) {
        GetQuestionItem(question++).Setup(answers.at(answer).ID, answers.at(answer).AnswerImage);
    }
}

void QuestionPanel::SetArrowActiveAll(bool active) {
    for (const Ref<QuestionItem>& item : _questionItems) item->SetArrowActive(active);
}

void QuestionPanel::OnQuestionChangedCallback(int question) {
    SetArrowActiveAll(false);
    // After the last item the index equals the row's size, and no arrow is shown. The check also
    // covers the empty row before the first order.
    if (question < std::ssize(_questionItems)) GetQuestionItem(question).SetArrowActive(true);
}

void QuestionPanel::Enabled() {
    JobGameController::OnQuestionChanged.Subscribe(this, &QuestionPanel::OnQuestionChangedCallback);
}

void QuestionPanel::Disabled() {
    // The event is static and can outlive the panel, so a subscription mustn't be left behind.
    JobGameController::OnQuestionChanged.Unsubscribe(this);
}

}  // namespace JobGame
