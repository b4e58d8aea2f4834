// Shows the finished pizza off, and leads to the stream.
#pragma once

#include "core/ui/view_base.h"

namespace Pizza {

class PopupPizzaCompleted : public PopupBase {
public:
    // Set by the scene.
    Ref<Node> _completeImage;
    Ref<Node> _glowEffect;
    Ref<Button> _startLiveButton;
    Ref<Particles> _confetti;

    void OnInit(UIManager& manager) override;
    void OnShow() override;
    void OnHide() override;

private:
    void OnButtonStartLiveClicked();
    void StartLive();
};

}  // namespace Pizza
