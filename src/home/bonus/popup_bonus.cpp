/*
 * Shows the bonus popup and pays it out. A claim closes the popup, locks the side button, adds the
 * money and starts the countdown, whose end unlocks the button again.
 */
#include "home/bonus/popup_bonus.h"

#include "core/money/money_manager.h"
#include "core/money/resource_report.h"
#include "core/ui/feedback.h"
#include "core/ui/motion.h"
#include "engine/ui/button.h"
#include "home/bonus/bonus_controller.h"

namespace {

constexpr float kCooldownMinutes = 1;

}  // namespace

void PopupBonus::OnInit(UIManager& manager) {
    PopupBase::OnInit(manager);
    _receiveButton->onClick.Subscribe(this, &PopupBonus::OnButtonReceiveClick);
    _buttonClose->onClick.Subscribe(this, &PopupBonus::OnButtonCloseClicked);
    // Starts hidden, by the same route that closes it later.
    OnHide();
}

void PopupBonus::OnShow() {
    PopIn(_panel, _buttonClose, [this] { motion::StartPulse(_receiveButton->node()); });
}

void PopupBonus::OnHide() {
    motion::StopPulse(_receiveButton->node());
    PopOut(_panel, _buttonClose, [this] { Run(_actionHide); });
}

void PopupBonus::OnButtonCloseClicked() {
    feedback::Click();
    OnHide();
}

void PopupBonus::OnButtonReceiveClick() {
    constexpr int kReward = GameConfig::BonusMoneyReward;
    feedback::Tap();
    OnHide();
    // Locked by hand, because StartCountdown raises no event to say that a wait has begun; the
    // button only hears the time left and the end.
    _buttonObject->OnShow(false);
    MoneyManager::Instance().CollectMoney(kReward);
    ResourceReport{.flow = FlowType::Sink, .itemType = "bonus", .currency = "popup_bonus", .amount = kReward}.Submit();
    BonusController::Current().StartCountdown(kCooldownMinutes);
}
