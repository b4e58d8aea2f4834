/*
 * Drives what the player sees in the kitchen and on its completion screen. Steps call the in-game
 * screen's setters, most of which can be chained, and it passes hints on to the description, which
 * pops in, pulses and shrinks away. The completion screen chooses its way on by whether the
 * tutorial is done, and shows an interstitial before the next game. Each animation first kills the
 * one before it on the same target, so that two never pull at one value.
 */
#include "cooking/bubble_tea/bubble_tea_screens.h"

#include "ads/google_mobile_ads_manager.h"
#include "ads/ironsource_ads_manager.h"
#include "core/progress/profile_manager.h"
#include "core/ui/motion.h"
#include "core/ui/tutorial_controller.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_manager.h"
#include "platform/attribution.h"

namespace BubbleTeaGame {

void TextDescription::SetTextDescription(const LocalizedString& content) {
    tween::Kill(_rectTransform);
    // Zero is both the hidden state and the start of the pop, so an empty text needs nothing more.
    _rectTransform->SetScale(0);
    if (content.empty()) return;
    _txtDescription->SetText(content);
    _isAnimating = true;
    motion::PopUp(_rectTransform).OnComplete([this] { StartAnim(); });
}

void TextDescription::StartAnim() {
    tween::Kill(_rectTransform);
    // The pulse is measured from the scale that the pop has reached: from 1 it swings to 1.05 and
    // back, half a second each way.
    tween::Scale(_rectTransform, _rectTransform->scale() * 1.05f, 0.5f).SetLoops(Tween::kForever, LoopType::Yoyo);
}

void TextDescription::StopAnim() {
    // Both a pick and Next stop the hint, and the second call must not start the shrinking again.
    if (!_isAnimating) return;
    _isAnimating = false;
    tween::Kill(_rectTransform);
    tween::Scale(_rectTransform, 0, GameConfig::DefaultDuration).SetEase(Ease::InBack);
}

void ShakeProgressBar::SetActive(bool active) {
    node().SetActive(active);
    if (active) _progressValue->SetFill(0);
}

void ShakeProgressBar::SetProgressValue(float value) {
    // The bar moves on from wherever the last change had brought it.
    tween::Kill(_progressValue);
    tween::Fill(_progressValue, value, 0.3f);
}

void ScreenInGame::OnInit(UIManager& manager) {
    InGameScreen::OnInit(manager);
    // Keeps the hint hidden until a step sets one.
    SetDescription({});
}

void ScreenInGame::OnShow() {
    InGameScreen::OnShow();
    GoogleMobileAdsManager::instance->SetInGameState(true);
    AudioManager::Instance().SwitchMusic(EMusic::bgm_3);
}

ScreenInGame& ScreenInGame::SetActiveButtonNextStep(bool isActive, Action onCompleted) {
    InGameScreen::SetActiveButtonNextStep(isActive, std::move(onCompleted));
    return *this;
}

ScreenInGame& ScreenInGame::SetInteractableButtonNext(bool interactable) {
    _btnNextStep->SetInteractable(interactable);
    return *this;
}

ScreenInGame& ScreenInGame::SetDescription(const LocalizedString& content) {
    _txtDescription->SetTextDescription(content);
    return *this;
}

ScreenInGame& ScreenInGame::StopDescription() {
    _txtDescription->StopAnim();
    return *this;
}

ScreenInGame& ScreenInGame::SetActiveShakeIcon(bool active) {
    // A scene may leave the icon out.
    if (_shakeIcon) _shakeIcon->SetActive(active);
    return *this;
}

void ScreenInGame::NextStep() {
    StopDescription();
    InGameScreen::NextStep();
}

void ScreenComplete::OnInit(UIManager& manager) {
    CompleteScreen::OnInit(manager);
    // Start Live shares the inherited handler of Next, so both buttons leave in the same way.
    _btnStartLive->onClick.Subscribe(this, &ScreenComplete::OnBtnNextClicked);
}

void ScreenComplete::OfferWayOn() {
    const bool inTutorial = !TutorialController::Of(*this).CompletedTutorial();
    // Exactly one of the two buttons is active: Start Live during the tutorial, Next after it.
    _btnStartLive->node().SetActive(inTutorial);
    _btnNext->node().SetActive(!inTutorial);
    ShowButtonNext(inTutorial && ProfileManager::Current().User.Level < 2 ? *_btnStartLive : *_btnNext);
    if (inTutorial) platform::attribution().SendEvent("af_tutorial_completion", {{"af_success", "true"}});
}

void ScreenComplete::Leave() {
    const auto goOn = [this] {
        IronsourceAdsManager::instance->SetDone();
        NextGame();
    };
    // The callback uses this screen, which may be gone by the time the ad is over, so it is tied
    // to the screen's life.
    IronsourceAdsManager::instance->ShowInterstitialAd(WhileAlive(this, goOn), "start_live_click");
}

}  // namespace BubbleTeaGame
