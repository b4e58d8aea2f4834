// The toast that rises from a locked game's button, and says which level opens it.
#pragma once

#include "core/ui/view_base.h"

class PopupUnlockAt : public PopupBase {
public:
    // Set by the scene. The label's text takes the level as its argument.
    Ref<Node> _panel;
    Ref<Text> _label;

    void OnInit(UIManager& manager) override;
    void OnShow() override;
    void SetUnlockLevelText(int level);

private:
    Vec2 _initialPos{0};
};
