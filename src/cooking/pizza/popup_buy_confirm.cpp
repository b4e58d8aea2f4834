/*
 * Keeps the item on offer from `Setup` until Buy is pressed, then charges its price, unlocks it
 * and tells the listeners.
 */
#include "cooking/pizza/popup_buy_confirm.h"

#include <utility>

#include "core/money/money_manager.h"
#include "core/progress/daily_mission_manager.h"
#include "core/ui/feedback.h"

namespace Pizza {

void PopupBuyConfirm::Setup(Sprite icon, int price, Ref<ItemContent> item) {
    ShowOffer(std::move(icon), price);
    _currentItem = item;
}

void PopupBuyConfirm::OnButtonBuyClicked() {
    if (!_currentItem) return;
    feedback::Tap();
    OnHide();
    // The item is taken out of the field as it is bought, so a second press finds none and charges
    // nothing.
    BuyItem(*std::exchange(_currentItem, nullptr));
}

void PopupBuyConfirm::BuyItem(ItemContent& item) {
    DailyMissionManager::Current().ProgressMission(DailyMission::kBuyWithMoney);
    MoneyManager::Instance().UpdateMoney(-item.Price());
    item.UnlockAndPick();
    // Raised last, so that listeners find the price paid and the unlock done.
    OnBuyItem.Raise(item);
}

}  // namespace Pizza
