/*
 * Shows the order on a card in two roles. Delivery draws a new order and stages its entrance, the
 * title first; when the order is completed, the card shows itself, pays the reward and puts on the
 * stamp. OnShow copies the order into the card through UpdateStatus, so the order has to be ready
 * before it is called.
 */
#include "cooking/order/popup_mission.h"

#include "cooking/order/in_game_mission.h"
#include "core/money/money_manager.h"
#include "core/save/data_manager.h"
#include "core/ui/feedback.h"
#include "core/ui/motion.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_manager.h"
#include "livestream/chat/chat_assets.h"

namespace Games {
namespace {

constexpr float kTitleStartX = 1500;

}  // namespace

void PopupMission::Enabled() {
    InGameMission::OnCompleted.Subscribe(this, &PopupMission::OnCompletedCallback);
}

void PopupMission::Disabled() {
    InGameMission::OnCompleted.Unsubscribe(this);
}

void PopupMission::OnInit(UIManager& manager) {
    PopupBase::OnInit(manager);
    // The order lives in the global registry, so it may already be complete when this popup is set
    // up.
    SetStamped(InGameMission::Current().IsCompleted());
    OnHide();
    _btnClose->onClick.Subscribe(this, &PopupMission::OnButtonCloseClicked);
}

void PopupMission::OnShow() {
    PopIn(_panel, _btnClose);
    UpdateStatus();
}

void PopupMission::UpdateStatus() {
    const InGameMission& order = InGameMission::Current();
    _titleName->SetText(order.ViewerName);
    _foodNameText->SetText(order.ViewerName);
    _foodIconImage->SetSprite(order.FoodIcon());
    for (std::size_t i = 0; i < order.FoodInfos().size(); ++i) {
        const FoodInfo& item = order.FoodInfos()[i];
        // The scene has to supply a row for each item of the order, as `at` throws when there are
        // fewer.
        const FoodContent& row = _foodContents.at(i);
        row.Icon->SetSprite(item.Icon);
        // Before the first draw the names are empty, and the rows keep the text they have.
        if (!item.Name.empty()) row.Name->SetText(LocalizedString("order." + item.Name));
        row.Status->node().SetActive(item.IsDone);
    }
}

void PopupMission::SetupTitleText() {
    InGameMission::Current().ViewerName = DataManager::Instance().GetAsset<ViewerNameAsset>()->PickRandomContent();
}

Task PopupMission::Delivery(Action onDoneCallback) {
    // The viewer's name and the order are both drawn before OnShow, which copies them into the
    // card.
    SetupTitleText();
    InGameMission::Current().Setup();
    OnShow();
    SetStamped(false);

    // The card waits for the title, in place of popping in.
    tween::Kill(_panel);
    _panel->SetRotation(0).SetScale(0);
    _title->SetAnchoredPosition({kTitleStartX, _title->anchoredPosition().y});
    tween::MoveAnchoredX(_title, 0, GameConfig::DefaultDuration).SetEase(Ease::OutBack);
    // As long as the title's slide, so the card pops in when the title has arrived.
    co_await Seconds(GameConfig::DefaultDuration);

    motion::PopUp(_panel);
    SetInteractableBtnClose(true);
    Run(onDoneCallback);
}

Task PopupMission::OnCompletedCallback() {
    AudioManager::Instance().PlaySound(ESound::special);
    OnShow();
    co_await Seconds(1);
    // The stamp is handed over as a callback, so the reward stays on the card until CollectMoney
    // runs it.
    MoneyManager::Instance().CollectMoney(GameConfig::InGameMissionReward, MoneyManager::kRewardCoins,
                                          [this] { ShowCompletedText(); });
}

void PopupMission::SetStamped(bool isStamped) {
    // The stamp and the reward take turns: exactly one of them is switched on.
    _completedIcon->SetActive(isStamped);
    _money->SetActive(!isStamped);
}

void PopupMission::ShowCompletedText() {
    SetStamped(true);
    motion::PopUp(_completedIcon, Ease::OutBack, 0.5f);
}

void PopupMission::OnButtonCloseClicked() {
    feedback::Click();
    OnHide();
    // ButtonMission clears its dot on this event.
    OnPopupClosed.Raise();
}

PopupMission& PopupMission::SetActiveBtnClose(bool isActive) {
    _btnClose->node().SetActive(isActive);
    return *this;
}

PopupMission& PopupMission::SetInteractableBtnClose(bool isInteractable) {
    _btnClose->SetInteractable(isInteractable);
    return *this;
}

}  // namespace Games
