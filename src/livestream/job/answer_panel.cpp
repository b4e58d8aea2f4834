/*
 * Shows the answer buttons and turns a tap into a right or wrong answer. OnInit must come first,
 * as it records where each button rests and hooks up its tap; SetScreenInGame must come before the
 * first tap, which needs the screen to find the question. OnShow loads the icons and ids from the
 * game's item list and lets the buttons rise. A tap sends off a floating copy of the icon, checks
 * the id against the current question, marks the question and then reports to the game controller.
 */
#include "livestream/job/answer_panel.h"

#include "core/pool/pool_manager.h"
#include "core/ui/feedback.h"
#include "core/ui/tutorial_controller.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/frame_work_utility.h"
#include "livestream/job/job_game_controller.h"
#include "livestream/job/screen_in_game.h"

namespace JobGame {

const Sprite& AnswerItem::GetIcon() const {
    return _icon->sprite();
}

AnswerItem& AnswerItem::OnInit() {
    // The resting place has to be read before the first OnHide moves the button away from it.
    _initialPosition = node().anchoredPosition();
    return *this;
}

void AnswerItem::AddListener(std::function<void(AnswerItem&)> onClick) {
    _btnAnswer->onClick.Subscribe(this, [this, onClick = std::move(onClick)] { onClick(*this); });
}

void AnswerItem::Setup(const Sprite& icon, int id) {
    _icon->SetSprite(icon);
    _id = id;
}

void AnswerItem::SetInteractable(bool interactable) {
    _background->SetSprite(interactable ? _iconEnable : _iconDisable);
    _btnAnswer->SetInteractable(interactable);
}

Tween AnswerItem::OnShow(float duration) {
    // Only the height is animated, since OnHide lowers a button without moving it sideways.
    return tween::MoveAnchoredY(node(), _initialPosition.y, duration);
}

void AnswerItem::OnHide() {
    tween::Kill(node());
    // Measured from the resting place and not from the current one, so hiding twice does not push
    // the button lower still. The tween is killed first, or it would go on lifting the button.
    node().SetAnchoredPosition(_initialPosition - Vec2(0, 750));
}

void AnswerMask::SetMask(const Sprite& sprite) {
    _maskImage->SetSprite(sprite);
    // FadeOut leaves the image transparent, so a mask from the pool needs its full colour back.
    _maskImage->SetColor(kWhite);
}

void AnswerMask::FadeOut() {
    tween::Kill(node());
    tween::Kill(_maskImage);
    tween::Fade(_maskImage, 0, JobGameConfig::DefaultDuration);
    const float top = node().localPosition().y + 100;
    // The fade and the climb last equally long, so the mask is already invisible when it returns
    // to the pool.
    tween::MoveLocalY(node(), top, JobGameConfig::DefaultDuration).OnComplete([this] { DespawnSelf(); });
}

AnswerPanel& AnswerPanel::OnInit() {
    for (const Ref<AnswerItem>& item : _answerItems) {
        item->OnInit().AddListener([this](AnswerItem& tapped) { OnAnswerItemClicked(tapped); });
    }
    // Comes after the loop because hiding uses the resting places recorded there.
    OnHide();
    return *this;
}

AnswerPanel& AnswerPanel::SetScreenInGame(ScreenInGame& screen) {
    _screenInGame = screen;
    return *this;
}

Sequence AnswerPanel::OnShow() {
    FrameWorkUtility::SetActive(_canvasGroup, true);
    SetupAnswerItems();
    // The buttons can't be tapped while they rise. The returned sequence does not switch them on
    // again, so that is left to the caller.
    SetInteractable(false);
    return AppearAnswerItems();
}

void AnswerPanel::OnHide() {
    FrameWorkUtility::SetActive(_canvasGroup, false);
    DisappearAnswerItems();
}

void AnswerPanel::SetupAnswerItems() {
    for (std::size_t index = 0; const JobItemData& item : JobGameController::Instance().GetJobItemList()) {
        // The items fill the buttons in list order. More items than buttons makes at() throw.
        _answerItems.at(index++)->Setup(item.AnswerImage, item.ID);
    }
}

Sequence AnswerPanel::AppearAnswerItems() {
    const Sequence rise(this);
    for (float duration = 0.5f; const Ref<AnswerItem>& item : _answerItems) {
        // Joined tweens start together, so the growing duration makes the buttons arrive one by
        // one: after 0.5, 0.7 and 0.9 for three of them.
        rise.Join(item->OnShow(duration));
        duration += 0.2f;
    }
    return rise;
}

void AnswerPanel::DisappearAnswerItems() {
    for (const Ref<AnswerItem>& item : _answerItems) item->OnHide();
}

void AnswerPanel::SetInteractable(bool interactable) {
    for (const Ref<AnswerItem>& item : _answerItems) item->SetInteractable(interactable);
}

void AnswerPanel::SetupForTutorial() {
    SetInteractable(false);
    // Comes after all have been switched off, so that this one alone is left on.
    _answerItems.at(1)->SetInteractable(true);
}

void AnswerPanel::OnAnswerItemClicked(AnswerItem& item) {
    feedback::Tap();
    HandleAnswerClicked(item);
}

void AnswerPanel::HandleAnswerClicked(AnswerItem& item) {
    const JobGameController& game = JobGameController::Instance();
    if (!game.CompletedTutorial()) {
        TutorialController::Of(*this).HideHandTutorial();
        // SetupForTutorial left only one button on; the tap on it brings back the others.
        SetInteractable(true);
    }
    CreateAnswerMask(item.GetIcon(), item.node().localPosition());

    // The question is looked up and marked before the game hears of the answer, since the game may
    // then move on to another question.
    QuestionItem& question = _screenInGame->questionPanel().GetQuestionItem(game.CurrentQuestion());
    const bool isCorrect = question.CheckAnswer(item.Id());
    question.PunchScale();
    question.SetActiveCorrect(isCorrect);
    HandleAnswered(isCorrect);
}

void AnswerPanel::CreateAnswerMask(const Sprite& sprite, Vec2 position) {
    auto& mask = PoolManager::Instance().Spawn<AnswerMask>(PoolType::AnswerMask, node());
    mask.SetMask(sprite);
    mask.SetLocalPosition(position);
    mask.FadeOut();
}

void AnswerPanel::HandleAnswered(bool isCorrect) {
    JobGameController& game = JobGameController::Instance();
    isCorrect ? game.OnAnswerCorrect() : game.OnAnswerWrong();
}

}  // namespace JobGame
