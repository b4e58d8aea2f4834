/*
 * Runs the lucky wheel from its opening turn to the payment. OnShow starts the opening turn, at
 * whose end _isReady is set and one of the two spin buttons appears. StartSpin draws the prize,
 * finds its slot and notes the amount in _unpaid; SpinAnimation then turns the wheel to that slot,
 * pays and goes home. Both the animation and PayAtOnce empty _unpaid as they pay, so whichever
 * comes first pays the prize and the other finds 0.
 */
#include "home/wheel/lucky_wheel_popup.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/flow/game_session.h"
#include "core/money/money_manager.h"
#include "core/save/data_user.h"
#include "core/ui/feedback.h"
#include "core/ui/motion.h"
#include "core/ui/reward_offer.h"
#include "core/ui/ui_manager.h"
#include "engine/base/time.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_manager.h"
#include "home/hub/home_screen.h"

namespace {

constexpr float kFullTurn = 360;
constexpr float kOpeningDuration = 2;
constexpr float kPulseDuration = 0.5f;

}  // namespace

const LuckyWheelConfigSO& LuckyWheelPopup::ConfigSO() {
    return *DataManager::Instance().GetAsset<LuckyWheelConfigSO>();
}

void LuckyWheelPopup::OnInit(UIManager& manager) {
    PopupBase::OnInit(manager);
    _money = MoneyManager::Instance();
    _spinButton->onClick.Subscribe(this, &LuckyWheelPopup::OnSpinButtonClick);
    _spinFreeButton->onClick.Subscribe(this, &LuckyWheelPopup::OnSpinFreeButtonClick);
    _btnClose->onClick.Subscribe(this, &LuckyWheelPopup::OnButtonCloseClicked);
    LoadConfig(ConfigSO().Configs);
    OnHide();
}

void LuckyWheelPopup::LoadConfig(const std::vector<LuckyWheelRewardConfig>& configs) {
    // Configs and nodes are paired by position. More configs than nodes makes at() throw; spare
    // nodes keep an empty id.
    for (std::size_t i = 0; i < configs.size(); ++i) _nodes.at(i)->LoadConfig(configs[i]);
}

void LuckyWheelPopup::OnShow() {
    PopupBase::OnShow();
    GameSession::Current().SetActiveCharacter(false);
    _canStartLight = true;
    ShowLuckyWheel();
}

Task LuckyWheelPopup::ShowLuckyWheel() {
    Node& wheel = _wheelImage->node();
    tween::Kill(wheel);
    wheel.SetRotation(0);  // From where the last spin left it, it would make only part of a turn.
    co_await tween::RotateFullTurns(wheel, kFullTurn, kOpeningDuration);
    wheel.SetRotation(0);
    // From here StartSpin accepts a spin. Until now the close button was off too, so the opening
    // turn can't be cut short by it.
    _isReady = true;
    _btnClose->SetInteractable(true);
    StartButtonSpinAnim(CheckFirstTime());
}

void LuckyWheelPopup::OnHide() {
    _canStartLight = _isReady = false;
    _btnClose->SetInteractable(false);
    StopButtonSpinAnim();
    PopupBase::OnHide();
    Run(_actionHide);
}

void LuckyWheelPopup::Tick() {
    if (!_canStartLight) return;
    _timer += Time::delta();
    if (_timer < GameConfig::BlinkInterval) return;
    // The light toggles once per BlinkInterval, so a full cycle of on and off takes two of them.
    _light->SetActive(!_light->activeSelf());
    _timer = 0;
}

Button& LuckyWheelPopup::CheckFirstTime() const {
    return DataUser::Current().HasFirstLuckWheel() ? *_spinFreeButton : *_spinButton;
}

void LuckyWheelPopup::StartButtonSpinAnim(Button& button) {
    button.node().SetActive(true);
    _textBlank->node().SetActive(true);
    motion::StartPulse(button.node(), kPulseDuration, Ease::InOutBack);
}

void LuckyWheelPopup::StopButtonSpinAnim() {
    for (const Ref<Button>& button : {_spinButton, _spinFreeButton}) {
        motion::StopPulse(button->node());
        button->node().SetActive(false);
    }
    _textBlank->node().SetActive(false);
}

void LuckyWheelPopup::OnSpinFreeButtonClick() {
    feedback::Tap();
    // The free spin is used up only if the wheel has really started; a refused spin leaves it for
    // later.
    if (StartSpin()) DataUser::Current().SetFirstLuckWheel(false);
}

void LuckyWheelPopup::OnSpinButtonClick() {
    feedback::Tap();
    // The spin starts from the callback, not from the tap, so StartSpin has to test again whether
    // the wheel is ready.
    reward_offer::Ask({_spinButton, _btnClose}, WhileAlive(this, [this] { StartSpin(); }), "spind_ads");
}

void LuckyWheelPopup::OnButtonCloseClicked() {
    feedback::Click();
    ReturnHome();
}

bool LuckyWheelPopup::StartSpin() {
    // Refuses a second tap, or a late answer to the offer, once a spin has begun or the popup is
    // hidden.
    if (!_isReady) return false;
    const auto reward = ConfigSO().GetRandomReward();
    if (!reward) return false;
    const auto slot = std::ranges::find(_nodes, reward->RewardId, [](Ref<LuckyWheelNode> each) { return each->Id(); });
    // All the checks come before the first change of state, so a prize without a slot leaves the
    // popup as it was.
    if (slot == _nodes.end()) return false;

    _isReady = false;
    // Noted before the animation starts, so that a pause, a quit or the popup's destruction in
    // mid-spin can still pay it.
    _unpaid = reward->money();
    AudioManager::Instance().PlaySound(ESound::Spinning_Wheel);
    _btnClose->SetInteractable(false);
    StopButtonSpinAnim();
    SpinAnimation((*slot)->RotationValue(), *reward);
    return true;
}

// The reward is taken by value because the routine runs on over many frames, long after
// StartSpin's own copy is gone.
Routine LuckyWheelPopup::SpinAnimation(float target, LuckyWheelRewardConfig reward) {
    Node& wheel = _wheelImage->node();
    float spin = 0;
    for (float elapsed = 0; elapsed < _initSpinDuration;) {
        // The step itself grows, so the wheel speeds up. At 60 frames a second and a _spinSpeed of
        // 60 it gains 1 degree a frame: the first three frames turn 1, 2 and 3 degrees, 6 in all.
        spin += _spinSpeed * Time::delta();
        wheel.SetRotation(std::fmod(wheel.rotation() + spin, kFullTurn));
        elapsed += Time::delta();
        co_await NextFrame();
    }

    const float start = wheel.rotation();
    for (float elapsed = 0; elapsed < _decelerationDuration;) {
        const float left = 1 - elapsed / _decelerationDuration;
        // A cubic ease-out: fast at first, then ever slower. The two extra turns keep the wheel
        // going forward even if the target is smaller than the start. From 100 to a target of 90
        // the goal is 810; at half time left is 0.5, the share is 1 - 0.125 = 0.875, and the wheel
        // stands at 721.25.
        wheel.SetRotation(std::lerp(start, target + 2 * kFullTurn, 1 - left * left * left));
        elapsed += Time::delta();
        co_await NextFrame();
    }
    // The last frame of the loop falls short of the goal, so the exact angle is set here, without
    // the extra turns.
    wheel.SetRotation(target);

    AudioManager::Instance().StopSound(ESound::Spinning_Wheel);
    // _unpaid is emptied before the money is handed over, so PayAtOnce can't pay it again. If a
    // pause has already paid, the amount here is 0.
    _money->CollectMoney(std::exchange(_unpaid, 0), MoneyManager::kRewardCoins, [this] { ReturnHome(); });
    console::Log("Reward: {} - Amount: {}", reward.RewardId, reward.RewardAmount);
}

void LuckyWheelPopup::AppPaused(bool paused) {
    if (paused) PayAtOnce();  // A paused game may never be resumed.
}

void LuckyWheelPopup::PayAtOnce() {
    // A pause, a quit and the destruction may follow one another; only the first finds anything to
    // pay.
    if (_unpaid != 0) _money->UpdateMoney(std::exchange(_unpaid, 0));
}

void LuckyWheelPopup::ReturnHome() {
    // Undoes what OnShow did to the character.
    GameSession::Current().SetActiveCharacter(true);
    OnHide();
    UiManager->ShowScreen<HomeScreen>();
}
