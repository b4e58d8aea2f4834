#pragma once

#include "framework/prelude.h"

/// Covers the game for as long as the device has no network. It looks after itself: no screen manager knows of it.
class PopupNointernet : public Component {
public:
    // Set by the scene.
    Ref<CanvasGroup> _canvasGroup;
    Ref<Button> btnOk;
    bool isShow = true;

    void OnShow() { SetShown(true); }
    void OnHide() { SetShown(false); }

    void Created() override;
    void Tick() override;

private:
    void SetShown(bool shown);
};
