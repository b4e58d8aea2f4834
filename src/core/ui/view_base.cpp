/*
 * Shows and hides views through a canvas group. `OnInit` has to run first, since it finds or adds
 * that group and records the plain node name. Screens switch at once, while popups swing a panel
 * between upright and tipped: `PopIn` shows the view before its motion, and `PopOut` hides it only
 * afterwards.
 */
#include "core/ui/view_base.h"

#include "core/ui/ui_manager.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "framework/frame_work_utility.h"

namespace {

constexpr float kTippedDegrees = 10;

Tween Swing(Ref<Node> panel, float degrees, Ease ease, float duration) {
    // Stops an opposite swing that is still running, so that two do not turn the same panel.
    tween::Kill(panel);
    tween::PunchScale(panel, 0.1f, duration);
    // The rotation is what callers get, so their completion step hangs on it and not on the punch.
    return tween::Rotate(panel, degrees, duration).SetEase(ease);
}

}  // namespace

void ViewBase::OnInit(UIManager& manager) {
    objectName = node().name();
    UiManager = manager;
    CvGroup = node().Get<CanvasGroup>();
    if (!CvGroup) CvGroup = node().Add<CanvasGroup>();
    FrameWorkUtility::SetActive(CvGroup, false);
}

void ViewBase::OnShow() {
    // `PopOut` switches this off, so each showing has to switch it on again.
    CvGroup->SetInteractable(true);
    SetShown(true);
}

void ViewBase::OnHide() {
    SetShown(false);
}

void ViewBase::SetShown(bool shown) {
    FrameWorkUtility::SetActive(CvGroup, shown);
    if (_nativeAds) _nativeAds->SetActive(shown);
    // Built from the recorded name, so showing twice does not add the mark twice.
    node().SetName(shown ? objectName + " - [Showing]" : objectName);
}

const std::string& ViewBase::GetName() const {
    // This has to equal the name that `GetScreen` and `GetPopup` build from their type argument,
    // so a view is not found under its base class.
    return FullTypeName(typeid(*this));
}

void ScreenBase::OnShow() {
    isShowing = true;
    ViewBase::OnShow();
}

void ScreenBase::OnHide() {
    isShowing = false;
    ViewBase::OnHide();
}

void PopupBase::PopIn(Ref<Node> panel, Ref<Button> close, Action opened, float duration) {
    // A hidden popup swings in from where its pop-out leaves it, on its first showing too: the pop-out that hides it
    // as it is set up may have been cut short.
    if (!CvGroup->blocksPresses()) panel->SetRotation(kTippedDegrees);
    // Comes after the test above, which needs the state from before the showing. The qualified
    // call keeps an `OnShow` override that uses `PopIn` from calling itself.
    ViewBase::OnShow();
    Swing(panel, 0, Ease::OutBack, duration).OnComplete([close, opened = std::move(opened)] {
        if (close) close->SetInteractable(true);
        Run(opened);
    });
}

void PopupBase::PopOut(Ref<Node> panel, Ref<Button> close, Action closed, float duration) {
    if (close) close->SetInteractable(false);
    // Presses are cut off before the swing starts, though the popup stays visible until it ends.
    CvGroup->SetInteractable(false);
    Swing(panel, kTippedDegrees, Ease::InBack, duration).OnComplete([this, closed = std::move(closed)] {
        ViewBase::OnHide();
        Run(closed);
    });
}

void TabBase::OnShowTab() {
    FrameWorkUtility::SetActive(groupTab, true);
}

void TabBase::OnHideTab() {
    FrameWorkUtility::SetActive(groupTab, false);
}
