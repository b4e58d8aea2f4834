/*
 * Slides the decor sheet in and out and wires its two panels and close button. OnInit must run
 * first, while the sheet still stands where the scene put it, because both slide targets are
 * worked out from that position.
 */
#include "home/decor/decor_panel.h"

#include "core/ui/feedback.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "framework/frame_work_utility.h"
#include "home/hub/home_screen.h"

namespace Decor {

void DecorPanel::OnInit(HomeScreen& homeScreen) {
    _homeScreen = homeScreen;
    _categoryPanel->OnInit(*this);
    _optionPanel->OnInit(*this);
    _btnClose->onClick.Subscribe(this, &DecorPanel::OnButtonCloseClicked);

    _initialPosition = _panel->anchoredPosition();
    // A sheet 800 high that rests at y 0, with an offset of 200, hides at -1000.
    _hideYPosition = _initialPosition.y - (_panel->size().y + _yOffset);
    _panel->SetAnchoredPosition({_initialPosition.x, _hideYPosition});
    FrameWorkUtility::SetActive(_canvasGroup, false);
}

void DecorPanel::OnShow() {
    FrameWorkUtility::SetActive(_canvasGroup, true);
    // Stops a hide still under way, whose completion would switch off the canvas group of the
    // reopened sheet.
    tween::Kill(_panel);
    tween::MoveAnchoredY(_panel, _initialPosition.y, GameConfig::DefaultDuration);
    _categoryPanel->SelectDefaultCategory();
}

void DecorPanel::OnHide() {
    tween::Kill(_panel);
    // The canvas group stays active until the slide ends, so the sheet is seen leaving.
    tween::MoveAnchoredY(_panel, _hideYPosition, GameConfig::DefaultDuration).OnComplete([this] {
        FrameWorkUtility::SetActive(_canvasGroup, false);
    });
}

void DecorPanel::OnButtonCloseClicked() {
    feedback::Click();
    OnHide();
    _homeScreen->OnShowButtons();
}

}  // namespace Decor
