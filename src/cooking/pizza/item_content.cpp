/*
 * Shows an item with the badge of its lock, and turns a click into a pick, an ad, a purchase offer
 * or nothing, depending on the status. Badge and status are set separately, and only the status
 * steers the click. Both the ad and a day that has come end in UnlockAndPick, which records the
 * item before handing it to the bar's handler.
 */
#include "cooking/pizza/item_content.h"

#include "ads/ironsource_ads_manager.h"
#include "cooking/pizza/data_pizza.h"
#include "cooking/pizza/popup_buy_confirm.h"
#include "core/save/data_user.h"
#include "core/ui/motion.h"
#include "core/ui/ui_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Pizza {

void ItemContent::Initialized(ItemHandler onClickedHandler) {
    _onClickedHandler = std::move(onClickedHandler);
    SetSelected(false);
    _selectedButton->onClick.Subscribe(this, &ItemContent::OnClicked);
}

ItemContent& ItemContent::SetItemType(EItemType type) {
    _itemType = type;
    return *this;
}

ItemContent& ItemContent::SetId(int id) {
    _id = id;
    return *this;
}

ItemContent& ItemContent::SetItem(Sprite icon) {
    _iconImage->SetSprite(std::move(icon));
    return *this;
}

ItemContent& ItemContent::SetStatus(EUnlockType status) {
    _status = status;
    return *this;
}

ItemContent& ItemContent::SetSelected(bool selected) {
    _selected->SetActive(selected);
    return *this;
}

ItemContent& ItemContent::LockedByCoin(int price) {
    _price = price;
    _coinText->SetText(std::to_string(price));
    return ShowBadge(_coinGo);
}

ItemContent& ItemContent::LockedByDay(int daysMissing) {
    _day = daysMissing;
    // With 0 days missing no badge is shown, but the status can still be Day. That is why
    // OnClicked looks at the days again and unlocks the item on its first click.
    if (_day <= 0) return Unlocked();
    _dayText->SetArguments(_day);
    return ShowBadge(_dayGo);
}

ItemContent& ItemContent::ShowBadge(Ref<Node> badge) {
    // At most the given badge stays on; null matches none of them and hides all three.
    for (const Ref<Node>& each : {_adGo, _coinGo, _dayGo}) each->SetActive(each == badge);
    return *this;
}

void ItemContent::OnClicked() {
    motion::Jiggle(_iconImage->node());
    switch (_status) {
        case EUnlockType::Unlocked: return _onClickedHandler(_itemType, _id);
        case EUnlockType::Ads: return OfferAd();
        case EUnlockType::Coin:
            // A price of 100 needs at least 100 coins; with fewer, the click only jiggles the
            // icon.
            if (DataUser::Current().GetMoney() < _price) return;
            // The click itself unlocks nothing. The popup receives the cell, so that it can act on
            // it after the player agrees.
            return IUIManager::Of(*this).ShowPopup<PopupBuyConfirm>()->Setup(_iconImage->sprite(), _price, this);
        case EUnlockType::Day:
            if (_day <= 0) UnlockAndPick();
            return;
        case EUnlockType::Level: return;
    }
}

void ItemContent::OfferAd() {
    // The reward comes a moment after the ad. By then the bar may have been refilled, but the item is earned.
    IronsourceAdsManager::instance->ShowRewardAd(
        [cell = Ref<ItemContent>(this), type = _itemType, id = _id] {
            // Type and ID were copied when the ad was requested, so this item is recorded even if
            // its cell no longer exists.
            DataPizza::Current().UnlockItem(type, id);
            if (cell) cell->UnlockAndPick();
        },
        "unlock_item");
}

void ItemContent::UnlockAndPick() {
    // Unlocked only hides the badge. The status has to change too, or the next click would take
    // the locked path again.
    Unlocked().SetStatus(EUnlockType::Unlocked);
    // If the item is already recorded, this adds no duplicate and saves nothing.
    DataPizza::Current().UnlockItem(_itemType, _id);
    _onClickedHandler(_itemType, _id);
}

}  // namespace Pizza
