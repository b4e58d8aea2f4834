// Paging a strip that holds more items than fit across the screen.
#pragma once

#include "engine/task/task.h"
#include "framework/prelude.h"

namespace BubbleTeaGame {

/// Scrolls a page at a time, so that the target item stands at the left edge.
class ScrollRectToTargetHorizontal : public Component {
public:
    // Set by the scene.
    /// From one item to the next.
    float unit = 1;
    float durationPerUnit = 0;
    Curve curve;
    Ref<ScrollView> scrollRect;
    Ref<Node> content;
    int itemsPerViewport = 4;

    int ItemsPerViewport() const { return itemsPerViewport; }
    /// Changes when a move begins.
    int TargetIndex() const { return _targetIndex; }
    bool HasPageLeft() const { return _targetIndex > 0; }
    bool HasPageRight(int totalItems) const { return _targetIndex < totalItems - itemsPerViewport; }

    void ResetScroll();
    // A move at the strip's end, or during another move, is ignored and never completes.
    void MoveLeft(Action onCompleted);
    void MoveRight(int totalItems, Action onCompleted);
    void StopScrolling() { _scrolling.Stop(); }

private:
    void MoveTo(int index, Action onCompleted);
    Routine ScrollHorizontalToLeftAlignedElement(Action onCompleted);
    void SetContentX(float x);

    int _targetIndex = 0;
    Task _scrolling;
};

/// A press locks both buttons; their owner frees them when the page has moved.
class ArrowButtons : public Component {
public:
    Event<> OnLeftClicked;
    Event<> OnRightClicked;

    // Set by the scene.
    Ref<Button> _btnLeft;
    Ref<Button> _btnRight;

    void OnInit();
    void OnButtonLeftClicked() { Press(OnLeftClicked); }
    void OnButtonRightClicked() { Press(OnRightClicked); }

    void SetActiveButtonLeft(bool active);
    void SetActiveButtonRight(bool active);
    void SetActiveAllButtons(bool active);
    void SetInteractableButtons(bool interactable);

private:
    void Press(Event<>& clicked);
};

}  // namespace BubbleTeaGame
