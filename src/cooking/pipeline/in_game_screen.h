// What the player cooks with in the bubble tea's kitchen and the burger's: the item strip and Next.
#pragma once

#include "cooking/kitchen_screen.h"
#include "cooking/picker/item_panel.h"

namespace Cooking {

class InGameScreen : public KitchenScreen {
public:
    // Set by the scene. Next starts inactive.
    Ref<Button> _btnNextStep;
    Ref<BubbleTeaGame::BaseItemPanel> _itemPanel;

    BubbleTeaGame::BaseItemPanel& ItemPanel() const { return *_itemPanel; }

    void OnInit(UIManager& manager) override;
    void SetActiveButtonNextStep(bool isActive, Action onCompleted = {});

protected:
    /// `position` names the game to analytics and to the ads.
    explicit InGameScreen(std::string position) : _position(std::move(position)) {}

    virtual void NextStep();

private:
    void OnButtonNextStepClicked();

    std::string _position;
};

}  // namespace Cooking
