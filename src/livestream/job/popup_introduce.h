// How the job is played, and the button that begins the shift.
#pragma once

#include "core/ui/view_base.h"

namespace JobGame {

class PopupIntroduce : public PopupBase {
public:
    // Set by the scene.
    Ref<Node> _panel;
    Ref<Button> _btnStart;

    void OnInit(UIManager& manager) override;
    void OnShow() override;
    void OnHide() override;

private:
    Tween Slide(float above, Ease ease);
    void OnButtonStartClicked();
    void StartGame();

    Vec2 _initialPanelPosition{0};
};

}  // namespace JobGame
