/*
 * Plays the end of a shift as one sequence: the finishing text, the printer, the bill, then the
 * confirm button. The button is locked from OnInit() until that sequence ends. Its press goes
 * through an ad to HandleConfirm(), which leaves for the home scene. SetupBill() fills in the sums
 * separately from the showing.
 */
#include "livestream/job/popup_completed.h"

#include "ads/ironsource_ads_manager.h"
#include "core/flow/scene_loader.h"
#include "core/save/data_user.h"
#include "core/ui/feedback.h"
#include "core/ui/motion.h"
#include "core/ui/tutorial_controller.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_manager.h"
#include "livestream/job/job_asset.h"

namespace JobGame {

void PopupCompleted::OnInit(UIManager& manager) {
    PopupBase::OnInit(manager);
    _textFinish->OnInit();
    _btnConfirm->SetInteractable(false);
    _btnConfirm->onClick.Subscribe(this, &PopupCompleted::OnButtonConfirmClicked);
}

void PopupCompleted::OnShow() {
    PopupBase::OnShow();
    // ShowPrinter() and ShowBill() are called while the chain is built, and only their motions
    // wait. The button opens after 0.5 + 0.36 + 2 = 2.86 seconds, plus twice the text's _duration.
    Sequence(this)
        .Append(_textFinish->OnShow())
        .AppendInterval(0.5f)
        .Append(_textFinish->OnHide())
        .Append(ShowPrinter())
        .Append(ShowBill())
        .OnComplete([this] {
            _btnConfirm->SetInteractable(true);
            motion::StartPulse(_btnConfirm->node());
            TutorialController::Of(*this).SetHandPos(EPointType::ConfirmJob).ShowHandTutorial(0);
        });
}

void PopupCompleted::OnHide() {
    PopupBase::OnHide();
    _btnConfirm->SetInteractable(false);
}

void PopupCompleted::SetupBill(int ordinaryIncome, int vipIncome) {
    _txtOrdinaryIncome->SetText(std::to_string(ordinaryIncome));
    _txtVipIncome->SetText(std::to_string(vipIncome));
    _txtTotalIncome->SetText(std::to_string(ordinaryIncome + vipIncome));
}

Tween PopupCompleted::ShowPrinter() {
    AudioManager::Instance().PlaySound(ESound::done_job);
    _printer->SetActive(true);
    tween::Kill(_printer);
    // The target is counted from where the printer stands now: from y 200 it goes to -300. The
    // scene has to leave it 500 above its final place.
    return tween::MoveAnchoredY(_printer, _printer->anchoredPosition().y - 500, JobGameConfig::DefaultDuration);
}

Tween PopupCompleted::ShowBill() {
    _bill->node().SetActive(true);
    tween::Kill(_bill);
    return tween::Fill(_bill, 1, JobGameConfig::ShowBillDuration);
}

void PopupCompleted::OnButtonConfirmClicked() {
    feedback::Tap();
    // An ad takes a moment to come up, and meanwhile a second press must do nothing.
    CvGroup->SetInteractable(false);
    IronsourceAdsManager::instance->ShowInterstitialAd([this] { HandleConfirm(); }, "job_confirm");
}

void PopupCompleted::HandleConfirm() {
    motion::StopPulse(_btnConfirm->node());
    TutorialController::Of(*this).HideHandTutorial();
    // Stored only as the shift is left, so the whole first shift counts as the tutorial.
    DataUser::Current().SetCompletedTutorial(true);
    SceneLoader::Current().FadeIn(GameConfig::HomeScene);
}

}  // namespace JobGame
