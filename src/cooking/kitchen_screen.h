// What the player has at hand in every kitchen: the viewer's order, the settings, and a Next that comes and goes.
#pragma once

#include "core/ui/view_base.h"

class ButtonMission;

namespace Cooking {

class KitchenScreen : public ScreenBase {
public:
    // Set by the scene.
    Ref<ButtonMission> _btnMission;
    Ref<Button> _btnSettings;

    void OnInit(UIManager& manager) override;

protected:
    /// It pops in and then pulses, but goes at once. `onCompleted` runs when it has come or gone.
    static void SetActiveNext(Button& next, bool isActive, Action onCompleted = {});

private:
    void OnButtonMissionClicked();
    void OnButtonSettingsClicked();
};

}  // namespace Cooking
