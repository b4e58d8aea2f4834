// What the player cooks with: the item strip, Next, and the buttons of the viewer's order and the settings.
#pragma once

#include "cooking/picker/item_panel.h"
#include "core/ui/view_base.h"

class ButtonMission;

namespace Cooking {

class InGameScreen : public ScreenBase {
public:
    // Set by the scene. Next starts inactive.
    Ref<Button> _btnNextStep;
    Ref<ButtonMission> _btnMission;
    Ref<Button> _btnSettings;
    Ref<BubbleTeaGame::BaseItemPanel> _itemPanel;

    BubbleTeaGame::BaseItemPanel& ItemPanel() const { return *_itemPanel; }

    void OnInit(UIManager& manager) override;
    /// Next pops in and then pulses; it goes at once.
    void SetActiveButtonNextStep(bool isActive, Action onCompleted = {});

protected:
    /// `position` names the game to analytics and to the ads.
    explicit InGameScreen(std::string position) : _position(std::move(position)) {}

    virtual void NextStep();

private:
    void SetButtonAnimLoop(bool isActive);
    void OnButtonNextStepClicked();
    void OnButtonMissionClicked();
    void OnButtonSettingsClicked();

    std::string _position;
};

}  // namespace Cooking
