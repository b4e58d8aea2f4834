/*
 * Wires the hub's buttons to their actions, and decides from the profile's level and the tutorial
 * flag what the player meets on arrival. OnInit subscribes the handlers; Started then settles the
 * side buttons and locks, places the tutorial hand, may ask for a rating, and ends with OnShow.
 * From there the handlers take over: some open a popup with the native ad hidden meanwhile, some
 * slide the side buttons away for the decor panel or the prepare popup, and the job and restaurant
 * buttons fade to another scene. The three game buttons share StopInviting, which quiets this
 * screen before they go on.
 */
#include "home/hub/home_screen.h"

#include "ads/google_mobile_ads_manager.h"
#include "core/flow/game_session.h"
#include "core/flow/scene_loader.h"
#include "core/progress/profile_manager.h"
#include "core/save/data_user.h"
#include "core/ui/feedback.h"
#include "core/ui/motion.h"
#include "core/ui/ui_manager.h"
#include "engine/ui/button.h"
#include "framework/audio/audio_manager.h"
#include "home/bonus/popup_bonus.h"
#include "home/decor/decor_panel.h"
#include "home/hub/popup_prepare.h"
#include "home/hub/popup_unlock_at.h"
#include "home/missions/popup_daily_missions.h"
#include "home/rating/rate_us.h"
#include "home/settings/popup_setting.h"
#include "home/wheel/lucky_wheel_popup.h"
#include "sdk/vantor_sdk.h"

namespace {

int PlayerLevel() {
    return ProfileManager::Current().User.Level;
}

}  // namespace

void HomeScreen::OnInit(UIManager& manager) {
    ScreenBase::OnInit(manager);
    _decorPanel->OnInit(*this);
    AddListeners();
}

void HomeScreen::AddListeners() {
    _settingButton->onClick.Subscribe(this, &HomeScreen::OnButtonSettingClicked);
    // A side button's OnInit takes its present place as its shown place, so it has to run before
    // anything slides the button.
    _bonusButton->OnInit().AddListener([this] { OnButtonBonusClicked(); });
    _dailyButton->OnInit().AddListener([this] { OnButtonDailyClicked(); });
    _decorButton->OnInit().AddListener([this] { OnButtonDecorClicked(); });
    _luckyWheelButton->OnInit().AddListener([this] { OnButtonLuckyClicked(); });
    _liveButton->onClick.Subscribe(this, &HomeScreen::OnButtonLiveClicked);
    _jobButton->onClick.Subscribe(this, &HomeScreen::OnButtonJobClicked);
    _restaurantButton->onClick.Subscribe(this, &HomeScreen::OnButtonRestaurantClicked);
}

void HomeScreen::Started() {
    HandleShowButtons();
    ShowHandTutorial();
    HandleShowRateUs();
    OnShow();
}

void HomeScreen::HandleShowButtons() {
    const int level = PlayerLevel();
    // The side buttons stay away only while the tutorial is unfinished and the level is not above
    // 1. OnHideButtons leaves the footer alone, so the games can still be reached.
    if (_tutorialController->CompletedTutorial() || level > 1) {
        OnShowButtons();
    } else {
        OnHideButtons(0);
    }
    // The locks are only pictures; the press itself is checked by CheckUnlockMode against the same
    // constants. At level 2 the job lock goes and the restaurant lock stays, and at level 3 both
    // are gone.
    UnlockJob(level >= kJobLevel);
    UnlockRestaurant(level >= kRestaurantLevel);
}

void HomeScreen::ShowHandTutorial() {
    if (_tutorialController->CompletedTutorial()) return;
    const int level = PlayerLevel();
    // These are exact matches, not thresholds: level 2 points at the job and level 3 at the
    // restaurant, while level 1 or 4 falls through to the start button.
    const EPointType point = level == kRestaurantLevel ? EPointType::RestaurantButton
                             : level == kJobLevel      ? EPointType::JobButton
                                                       : EPointType::StartGame;
    _tutorialController->SetHandPos(point).ShowHandTutorial(0.2f);
    // The restaurant is the last thing that the hand has to show.
    if (level == kRestaurantLevel) DataUser::Current().SetCompletedTutorial(true);
}

void HomeScreen::HandleShowRateUs() {
    if (GameSession::Current().IsPlayAGame && !DataUser::Current().HasRateUs() && PlayerLevel() > 1) {
        UiManager->ShowPopup<RateUs>();
    }
}

void HomeScreen::OnShow() {
    ScreenBase::OnShow();
    // Takes back the in-game state that the restaurant button sets on its way out.
    GoogleMobileAdsManager::instance->SetInGameState(false);
    AudioManager::Instance().SwitchMusic(EMusic::bgm);
    motion::StartPulse(_liveButton->node());
}

// Showing and hiding both walk this list, so a side button added here follows both. The array's
// size in the return type has to grow with it.
std::array<Ref<BaseButton>, 4> HomeScreen::sideButtons() const {
    return {_bonusButton, _dailyButton, _decorButton, _luckyWheelButton};
}

void HomeScreen::OnShowButtons() {
    for (const Ref<BaseButton>& button : sideButtons()) button->OnShow();
    SetActiveFooter(true);
}

void HomeScreen::OnHideButtons(float duration) {
    for (const Ref<BaseButton>& button : sideButtons()) button->OnHide(duration);
}

void HomeScreen::ShowPrepare() {
    OnHideButtons(GameConfig::DefaultDuration);
    SetActiveFooter(false);
    UiManager->ShowPopup<PopupPrepare>();
}

// On false the toast is already up, so the caller has only to return. For example, level 2 against
// a required 3 shows the toast with a 3 in it.
bool HomeScreen::CheckUnlockMode(int levelToUnlock) {
    if (PlayerLevel() >= levelToUnlock) return true;
    UiManager->ShowPopup<PopupUnlockAt>()->SetUnlockLevelText(levelToUnlock);
    return false;
}

template <class Popup>
void HomeScreen::ShowOverNativeAd() {
    SetActiveNativeAd(false);
    if (const Ref<Popup> popup = UiManager->ShowPopup<Popup>()) {
        // The popup runs this once it has hidden; PopupDailyMissions does so at the end of its
        // closing animation.
        popup->_actionHide = [this] { SetActiveNativeAd(true); };
    }
}

void HomeScreen::SetActiveNativeAd(bool isActive) {
    // The ad reference may be null, and then there is nothing to switch.
    if (_nativeAds) _nativeAds->SetActive(isActive);
}

void HomeScreen::OnButtonSettingClicked() {
    feedback::Tap();
    ShowOverNativeAd<PopupSetting>();
}

void HomeScreen::OnButtonBonusClicked() {
    ShowOverNativeAd<PopupBonus>();
}

void HomeScreen::OnButtonDailyClicked() {
    ShowOverNativeAd<PopupDailyMissions>();
}

void HomeScreen::OnButtonDecorClicked() {
    TutorialController::Of(*this).HideHandTutorial();
    OnHideButtons(GameConfig::DefaultDuration);
    SetActiveFooter(false);
    _decorPanel->OnShow();
}

void HomeScreen::OnButtonLuckyClicked() {
    TutorialController::Of(*this).HideHandTutorial();
    OnHide();
    ShowOverNativeAd<LuckyWheelPopup>();
}

void HomeScreen::StopInviting() {
    SetActiveNativeAd(false);
    motion::StopPulse(_liveButton->node());
    TutorialController::Of(*this).HideHandTutorial();
}

void HomeScreen::OnButtonLiveClicked() {
    feedback::Tap();
    StopInviting();
    // Going live above level 1 ends the tutorial wherever the hand was pointing. At level 1 the
    // flag stays unset, so that the hand can still show the job button at level 2.
    if (PlayerLevel() > 1 && !_tutorialController->CompletedTutorial()) DataUser::Current().SetCompletedTutorial(true);
    ShowPrepare();
}

void HomeScreen::OnButtonJobClicked() {
    feedback::Tap();
    // The check comes before StopInviting, so a refused press leaves the ad, the pulse and the
    // hand as they were.
    if (!CheckUnlockMode(kJobLevel)) return;
    StopInviting();
    SceneLoader::Current().FadeIn(GameConfig::JobGameScene);
}

void HomeScreen::OnButtonRestaurantClicked() {
    feedback::Tap();
    // A locked press must return here, before a play session is started and the ads are told that
    // a game is on.
    if (!CheckUnlockMode(kRestaurantLevel)) return;
    VantorSDK::instance->StartPlaySession();
    GoogleMobileAdsManager::instance->SetInGameState(true);
    StopInviting();
    SceneLoader::Current().FadeIn(GameConfig::RestaurantScene);
}
