/*
 * Moves the strip by whole pages and drives the two arrow buttons. A move first picks a target
 * index that keeps the last page full, then a coroutine slides the content there over several
 * frames, with the player's own scrolling switched off meanwhile. The callback runs only after the
 * content stands exactly on its target.
 */
#include "cooking/picker/pager.h"

#include <algorithm>
#include <cmath>

#include "core/ui/feedback.h"
#include "engine/base/time.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"

namespace BubbleTeaGame {

void ScrollRectToTargetHorizontal::ResetScroll() {
    SetContentX(0);
    _targetIndex = 0;
    scrollRect->SetNormalizedPosition(0);
}

void ScrollRectToTargetHorizontal::MoveLeft(Action onCompleted) {
    if (HasPageLeft()) MoveTo(std::max(_targetIndex - itemsPerViewport, 0), std::move(onCompleted));
}

void ScrollRectToTargetHorizontal::MoveRight(int totalItems, Action onCompleted) {
    if (!HasPageRight(totalItems)) return;
    // With 10 items and 4 to a page the index goes 0, 4, 6: the last step is cut from 8 to 6 so
    // that the page stays full. Going back from 6 gives 2, then 0.
    MoveTo(std::min(_targetIndex + itemsPerViewport, totalItems - itemsPerViewport), std::move(onCompleted));
}

void ScrollRectToTargetHorizontal::MoveTo(int index, Action onCompleted) {
    // This check comes before the index changes, so an ignored move leaves it matching the scroll
    // under way.
    if (_scrolling.running()) return;
    _targetIndex = index;
    _scrolling = ScrollHorizontalToLeftAlignedElement(std::move(onCompleted));
}

Routine ScrollRectToTargetHorizontal::ScrollHorizontalToLeftAlignedElement(Action onCompleted) {
    co_await NextFrame();
    scrollRect->SetEnabled(false);
    const float range = std::max(content->size().x - scrollRect->node().size().x, 0.f);
    const float start = content->anchoredPosition().x;
    // Content moves left, hence the minus. With a unit of 100 and a range of 550, index 6 gives
    // -550 instead of -600, so no empty space shows past the end.
    const float target = -std::clamp(unit * _targetIndex, 0.f, range);
    // The time grows with the distance. If there is none, the duration is 0 and the loop, with its
    // division by it, is skipped.
    const float duration = durationPerUnit * std::abs(target - start) / unit;
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::delta();
        SetContentX(std::lerp(start, target, curve(elapsed / duration)));
        co_await NextFrame();
    }
    // The last frame can overshoot the duration, so the exact end position is set here.
    SetContentX(target);
    scrollRect->SetEnabled(true);
    _scrolling = {};
    Run(onCompleted);
}

void ScrollRectToTargetHorizontal::SetContentX(float x) {
    content->SetAnchoredPosition({x, content->anchoredPosition().y});
}

void ArrowButtons::OnInit() {
    _btnLeft->onClick.Subscribe(this, &ArrowButtons::OnButtonLeftClicked);
    _btnRight->onClick.Subscribe(this, &ArrowButtons::OnButtonRightClicked);
}

void ArrowButtons::Press(Event<>& clicked) {
    feedback::Tap();
    clicked.Raise();
    SetInteractableButtons(false);
}

void ArrowButtons::SetActiveButtonLeft(bool active) {
    _btnLeft->node().SetActive(active);
}

void ArrowButtons::SetActiveButtonRight(bool active) {
    _btnRight->node().SetActive(active);
}

void ArrowButtons::SetActiveAllButtons(bool active) {
    SetActiveButtonLeft(active);
    SetActiveButtonRight(active);
}

void ArrowButtons::SetInteractableButtons(bool interactable) {
    _btnLeft->SetInteractable(interactable);
    _btnRight->SetInteractable(interactable);
}

}  // namespace BubbleTeaGame
