// A kitchen's way to the viewer's order. Its dot says that an item has just been ticked.
#pragma once

#include "framework/prelude.h"

class ButtonMission : public Component {
public:
    // Set by the scene.
    Ref<Button> _button;
    Ref<Node> _notiIcon;

    ButtonMission& OnInit(Action onClick);
    void SetActiveNotiIcon(bool isActive) { _notiIcon->SetActive(isActive); }

    void Enabled() override;
    void Disabled() override;

private:
    void OnDoneAMissionCallback();
    void OnPopupMissionClosedCallback() { SetActiveNotiIcon(false); }
};
