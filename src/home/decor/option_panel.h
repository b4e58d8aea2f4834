// The cells of one decor category, and the only place where decor is chosen and unlocked.
#pragma once

#include "home/decor/option_item.h"

namespace Decor {

class DecorPanel;

class OptionPanel : public Component {
public:
    /// With the category's index and the option's ID, once the choice has been saved.
    static inline Event<int, int> OnOptionSelected;

    // Set by the scene.
    Ref<Node> _contentParent;
    Ref<ScrollView> _scrollRect;

    void OnInit(DecorPanel& decorPanel);
    /// Shows a category's options, none of them selected.
    OptionPanel& Setup(int categoryIndex);

    /// The position of its cell; -1 if it has none.
    int IndexOfOption(int optionID) const;
    /// Does nothing if there is no such cell.
    void SelectedOptionItemByIndex(int optionIndex);
    /// Charges for the cell's option and selects it, unless the player has it already.
    void UnlockOptionItem(OptionItem& optionItem) { UnlockOption(_selectedCategoryIndex, optionItem.GetID()); }
    /// Brings the locked cells up to date with the player's money.
    void Refresh();

    void Enabled() override;
    void Disabled() override;

private:
    void AdjustOptionItemSize();
    OptionItem& CreateOptionItem();
    void ShowOption(OptionItem& optionItem, const OptionData& option);
    void ShowLock(OptionItem& optionItem);
    void UpdateDefaultOption();

    void OnOptionItemClicked(OptionItem& optionItem);
    void OnOptionItemBuyClicked(OptionItem& optionItem);
    void SelectedOptionItem(OptionItem& optionItem);
    void UnlockOption(int categoryIndex, int optionID);

    const CategoryAsset& category() const;
    const OptionData& OptionOf(const OptionItem& optionItem) const;
    bool IsUnlocked(const OptionItem& optionItem) const;

    /// In the order of the category's options.
    std::vector<Ref<OptionItem>> _optionItems;
    Ref<DecorPanel> _decorPanel;
    Ref<OptionItem> _selectedOptionItem;
    int _selectedCategoryIndex = 0;
};

}  // namespace Decor
