#pragma once

#include "home/bonus/bonus_button.h"
#include "home/home_popup.h"

/// A gift of money, to be had once a minute.
class PopupBonus : public HomePopup {
public:
    // Set by the scene.
    Ref<Button> _receiveButton;
    Ref<Button> _buttonClose;
    Ref<BonusButton> _buttonObject;
    Ref<Node> _panel;

    void OnInit(UIManager& manager) override;
    void OnShow() override;
    void OnHide() override;

private:
    void OnButtonCloseClicked();
    void OnButtonReceiveClick();
};
