// Asks before coins are spent on an ingredient.
#pragma once

#include "core/ui/view_base.h"

namespace Cooking {

/// The card that every kitchen has. Once it is closing it takes no press, so nothing is bought twice.
class BuyPopup : public PopupBase {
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

protected:
    void ShowOffer(Sprite icon, int price);

private:
    void OnButtonCloseClicked();
    virtual void OnButtonBuyClicked() = 0;
};

}  // namespace Cooking

namespace BubbleTeaGame {

class ItemUI;

/// Serves the burger's kitchen as well.
class PopupBuyConfirm : public Cooking::BuyPopup {
public:
    static inline Event<ItemUI&> OnBuyItem;

    void Setup(Sprite icon, int price, ItemUI& item);

private:
    void OnButtonBuyClicked() override;
    void BuyItem();

    Ref<ItemUI> _currentItem;
};

}  // namespace BubbleTeaGame
