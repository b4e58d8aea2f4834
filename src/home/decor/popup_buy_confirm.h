// Asks before coins are spent on decor.
#pragma once

#include "core/ui/view_base.h"
#include "home/decor/option_item.h"

namespace Decor {

class PopupBuyConfirm : public PopupBase {
public:
    // Set by the scene.
    Ref<Button> _btnClose;
    Ref<Button> _btnBuy;
    Ref<Image> _imgIcon;
    Ref<Text> _txtPrice;
    Ref<Node> _panel;

    void OnInit(UIManager& manager) override;
    void OnShow() override { PopIn(_panel, _btnClose); }
    void OnHide() override { PopOut(_panel, _btnClose); }

    void Setup(const Sprite& icon, int price, OptionItem& optionItem);

private:
    void OnButtonCloseClicked();
    void OnButtonBuyClicked();
    void BuyItem();

    Ref<OptionItem> _currentOptionItem;
};

}  // namespace Decor
