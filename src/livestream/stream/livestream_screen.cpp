/*
 * Brings the viewers' side of the stream to life and puts it away again. OnShow starts GoOnAir,
 * which silences the old music, waits a second and then starts the music, panels, chat and emojis;
 * OnHide stops the panel, chat and emojis. The ad button links back to LivestreamGameManager,
 * whose count of dishes to be eaten depends on it.
 */
#include "livestream/stream/livestream_screen.h"

#include "ads/ironsource_ads_manager.h"
#include "core/ui/feedback.h"
#include "core/ui/tutorial_controller.h"
#include "core/ui/ui_manager.h"
#include "engine/particles/particles.h"
#include "engine/ui/button.h"
#include "framework/audio/audio_manager.h"
#include "home/settings/popup_setting.h"
#include "livestream/stream/livestream_game_manager.h"

namespace Livestream {

void LivestreamScreen::OnInit(UIManager& manager) {
    ScreenBase::OnInit(manager);
    _btnSettings->onClick.Subscribe(this, &LivestreamScreen::OnButtonSettingsClicked);
    _btnAds->onClick.Subscribe(this, &LivestreamScreen::OnButtonAdsClicked);
}

Task LivestreamScreen::GoOnAir() {
    ScreenBase::OnShow();
    AudioManager::Instance().StopAllMusic();
    co_await Seconds(1);

    AudioManager::Instance().PlayMusic(EMusic::bgm_4, 1);
    _avatarPanel->Refresh();
    _livestreamPanel->OnShow();
    _commentHandler->IsEnableToSpawnComment = true;
    _emojiFx->Play();
    // The button is offered only while the tutorial is not completed, which is when the extra dish
    // exists.
    SetActiveButtonAds(!TutorialController::Of(*this).CompletedTutorial());
}

void LivestreamScreen::OnHide() {
    ScreenBase::OnHide();
    _livestreamPanel->OnHide();
    _emojiFx->Stop();
    _emojiFx->Clear();
    _commentHandler->IsEnableToSpawnComment = false;
}

void LivestreamScreen::SetActiveButtonAds(bool active) {
    _btnAds->SetInteractable(active);
    _btnAds->node().SetActive(active);
}

void LivestreamScreen::OnButtonSettingsClicked() {
    feedback::Tap();
    UiManager->ShowPopup<PopupSetting>();
}

void LivestreamScreen::OnButtonAdsClicked() {
    feedback::Click();
    IronsourceAdsManager::instance->ShowRewardAd(
        [this] {
            // Hiding the button uncovers the extra dish. The next call makes IsDone wait for that
            // dish too.
            SetActiveButtonAds(false);
            LivestreamGameManager::Of(*this).SetHasItemAds(true);
        },
        "live_select_ads");
}

}  // namespace Livestream
