// The strip from which the player picks a step's item. A locked item is unlocked first, and every unlock ends in a
// pick, which goes to the game's controller.
#pragma once

#include "cooking/picker/item_ui.h"
#include "cooking/picker/pager.h"
#include "core/ui/view_base.h"

namespace Cooking {
class GameController;
}

namespace BubbleTeaGame {

class BaseItemPanel : public Component {
public:
    // Set by the scene. The panel starts where it slides in from.
    Ref<Node> _itemPanelRect;
    Ref<CanvasGroup> _canvasGroup;
    Ref<Node> _contentParent;
    Ref<ArrowButtons> _arrowButtons;
    Ref<ScrollRectToTargetHorizontal> _scrollTarget;
    Ref<Node> _mask;

    virtual Cooking::GameController& controller() const = 0;

    /// `position` names the game to analytics and to the ads.
    void OnInit(ScreenBase& inGameScreen, std::string position);
    void OnShow(Action onCompleted = {});
    /// From now on it takes no press.
    void OnHide(Action onCompleted = {});

    void CreateItemUIList(const std::vector<BaseItemData>& rows);
    void RefreshItemUI();
    void SetSelectedItemUI(int itemID);
    void SetInteractableItemUI(bool interactable);
    /// The mask stops all presses on the strip.
    void SetActiveMask(bool active) { _mask->SetActive(active); }

    /// -1 if no button has this ID.
    int GetItemIndexByID(int itemID) const;
    int GetItemUIIndex(const ItemUI& button) const { return GetItemIndexByID(button.GetId()); }
    static int GetItemID(const ItemUI& button) { return button.GetId(); }

    void NextItem();
    void PreviousItem();
    void UpdateButtonState();

    void Enabled() override;
    void Disabled() override;

private:
    int itemCount() const { return static_cast<int>(_itemList.size()); }
    void Slide(float x, float alpha, Action onCompleted);
    ItemUI& CreateItemUI();
    void SetupItemUI(const BaseItemData& row, ItemUI& button);
    void OnItemClicked(ItemUI& button);
    void HandleClickItem(ItemUI& button);
    void HandleUnlockItem(ItemUI& button);
    Action SelectionAfterAd(ItemUI& button);
    void SelectedItemUI(ItemUI& button);

    std::vector<Ref<ItemUI>> _itemList;
    Vec2 _initialPosition{0};
    Tween _moveSequence;
    Ref<ScreenBase> _inGameScreen;
    std::string _itemPosition;
};

class ItemPanel : public BaseItemPanel {
    Cooking::GameController& controller() const override;
};

}  // namespace BubbleTeaGame

namespace BurgerGame {

class ItemPanel : public BubbleTeaGame::BaseItemPanel {
    Cooking::GameController& controller() const override;
};

}  // namespace BurgerGame
