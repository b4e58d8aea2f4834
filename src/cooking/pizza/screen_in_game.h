// The pizza kitchen's one screen: the item bar, Next and the tutorial line.
#pragma once

#include "cooking/kitchen_screen.h"
#include "cooking/picker/pager.h"
#include "cooking/pizza/item_content.h"
#include "engine/locale/localized_string.h"

namespace Pizza {

class ScreenInGame : public Cooking::KitchenScreen {
public:
    Event<> OnNextButtonClicked;

    // Set by the scene.
    Ref<Text> _tutorialText;
    /// The item bar. It needs a canvas group.
    Ref<Node> _panel;
    Ref<Node> _container;
    Template _itemContentPrefab;
    Ref<BubbleTeaGame::ScrollRectToTargetHorizontal> _scroll;
    Ref<Button> _nextButton;
    Ref<Button> _leftButton;
    Ref<Button> _rightButton;

    void OnInit(UIManager& manager) override;

    /// Fills the bar. `onSelectedItem` hears the picks until the bar is sent away.
    void GenItem(EItemType type, const std::vector<BaseItemData>& rows, std::function<void(int id)> onSelectedItem);
    /// Empty if the bar has no such cell.
    Ref<ItemContent> GetItemContent(int id) const;
    void SetSelectedItemUI(int id);
    /// The bar comes from the right and leaves to the left.
    void SetActivePanel(bool active, float duration);

    void SetActiveNextButton(bool active);
    ScreenInGame& SetTextTutorial(const LocalizedString& text);
    ScreenInGame& SetActiveTextTutorial(bool active);

private:
    void AddCell(EItemType type, const BaseItemData& row);
    void UpdateButtonState();
    int cellCount() const { return static_cast<int>(_itemContents.size()); }

    void OnItemClickedHandler(int id);
    void OnButtonNextClicked();
    void OnButtonLeftClicked();
    void OnButtonRightClicked();

    std::vector<Ref<ItemContent>> _itemContents;
    std::function<void(int)> _onSelectedItemTrigger;
};

}  // namespace Pizza
