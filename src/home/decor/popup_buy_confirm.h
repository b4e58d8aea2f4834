// Asks before coins are spent on decor.
#pragma once

#include "cooking/picker/popup_buy_confirm.h"
#include "home/decor/option_item.h"

namespace Decor {

class PopupBuyConfirm : public Cooking::BuyPopup {
public:
    void Setup(const Sprite& icon, int price, OptionItem& optionItem);

private:
    void OnButtonBuyClicked() override;
    void BuyItem();

    Ref<OptionItem> _currentOptionItem;
};

}  // namespace Decor
