// Where the player types a new name. Anyone may look, but only a seasoned streamer can confirm.
#pragma once

#include "core/ui/view_base.h"
#include "engine/ui/text_field.h"

namespace Profile {

class PopupRename : public PopupBase {
public:
    static constexpr int kRenameLevel = 5;

    // Set by the scene.
    Ref<TextField> inputField;
    Ref<Button> confirmButton;
    Ref<Button> _closeButton;
    Ref<Node> _panel;

    void OnInit(UIManager& manager) override;
    void OnShow() override;
    void OnHide() override { PopOut(_panel, _closeButton); }

private:
    void OnConfirmClick();
    void OnButtonCloseClicked();
};

}  // namespace Profile
