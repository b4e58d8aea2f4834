// The end of a shift: a printer slides in with the bill. It pays nothing, since every round has been paid already.
// Confirming it ends the tutorial.
#pragma once

#include "core/ui/view_base.h"
#include "livestream/job/board_widgets.h"

namespace JobGame {

class PopupCompleted : public PopupBase {
public:
    // Set by the scene.
    Ref<TextAnim> _textFinish;
    Ref<Node> _printer;
    /// Printed by its fill.
    Ref<Image> _bill;
    Ref<Text> _txtOrdinaryIncome;
    Ref<Text> _txtVipIncome;
    Ref<Text> _txtTotalIncome;
    Ref<Button> _btnConfirm;

    void OnInit(UIManager& manager) override;
    void OnShow() override;
    void OnHide() override;
    void SetupBill(int ordinaryIncome, int vipIncome);

private:
    Tween ShowPrinter();
    Tween ShowBill();
    void OnButtonConfirmClicked();
    void HandleConfirm();
};

}  // namespace JobGame
