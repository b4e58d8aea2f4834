/*
 * Shows an item's icon and price, and on Buy charges the player and announces the purchase through
 * OnBuyItem. Setup has to come before a purchase, as it stores the item whose cost is charged.
 * Unlocking is left to whoever listens to the event.
 */
#include "cooking/picker/popup_buy_confirm.h"

#include "cooking/picker/item_ui.h"
#include "core/money/money_manager.h"
#include "core/progress/daily_mission_manager.h"
#include "core/ui/feedback.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Cooking {

void BuyPopup::OnInit(UIManager& manager) {
    PopupBase::OnInit(manager);
    OnHide();
    _btnClose->onClick.Subscribe(this, &BuyPopup::OnButtonCloseClicked);
    _btnBuy->onClick.Subscribe(this, &BuyPopup::OnButtonBuyClicked);
}

void BuyPopup::ShowOffer(Sprite icon, int price) {
    _imgIcon->SetSprite(std::move(icon));
    _txtPrice->SetText(std::to_string(price));
}

void BuyPopup::OnButtonCloseClicked() {
    feedback::Click();
    OnHide();
}

}  // namespace Cooking

namespace BubbleTeaGame {

void PopupBuyConfirm::Setup(Sprite icon, int price, ItemUI& item) {
    ShowOffer(std::move(icon), price);
    _currentItem = item;
}

void PopupBuyConfirm::OnButtonBuyClicked() {
    if (!_currentItem) return;
    feedback::FirmTap();
    // Closing comes first, so that the card takes no second press while the purchase runs.
    OnHide();
    BuyItem();
}

void PopupBuyConfirm::BuyItem() {
    DailyMissionManager::Current().ProgressMission(DailyMission::kBuyWithMoney);
    // The amount is a change, not a balance: a cost of 50 is passed as -50. It is booked before
    // the event, so listeners run after the payment.
    MoneyManager::Instance().UpdateMoney(-_currentItem->GetMoneyCost());
    _currentItem->Report(FlowType::Source, "buy_item").Submit();
    OnBuyItem.Raise(*_currentItem);
}

}  // namespace BubbleTeaGame
