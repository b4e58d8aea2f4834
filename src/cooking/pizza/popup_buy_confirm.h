// Asks before an item of the pizza is bought with coins.
#pragma once

#include "cooking/picker/popup_buy_confirm.h"
#include "cooking/pizza/item_content.h"

namespace Pizza {

class PopupBuyConfirm : public Cooking::BuyPopup {
public:
    static inline Event<ItemContent&> OnBuyItem;

    void Setup(Sprite icon, int price, Ref<ItemContent> item);

private:
    void OnButtonBuyClicked() override;
    static void BuyItem(ItemContent& item);

    Ref<ItemContent> _currentItem;
};

}  // namespace Pizza
