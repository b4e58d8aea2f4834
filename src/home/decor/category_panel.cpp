/*
 * Fills the panel with one tab per decor category and shows the options of the chosen one. Setup
 * spawns the tabs in the order of the category assets, so a tab's place in _categoryItems is also
 * its category's number. A click passes through OnCategoryItemClicked to SelectedCategory, which
 * sets up the option panel for that number. Refresh updates the notification marks, after Setup
 * and whenever money changes while the panel is enabled.
 */
#include "home/decor/category_panel.h"

#include <algorithm>

#include "core/money/money_manager.h"
#include "core/pool/pool_manager.h"
#include "core/ui/feedback.h"
#include "core/ui/motion.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "home/decor/data_decor.h"
#include "home/decor/decor_controller.h"
#include "home/decor/decor_panel.h"

namespace Decor {

CategoryItem& CategoryItem::OnInit(std::function<void(CategoryItem&)> onClick) {
    _button->onClick.Subscribe(this, [this, onClick = std::move(onClick)] { onClick(*this); });
    return SetSelected(false);
}

CategoryItem& CategoryItem::SetSelected(bool isSelected) {
    _selected->SetActive(isSelected);
    _nonSelected->SetActive(!isSelected);
    return *this;
}

CategoryItem& CategoryItem::SetIcon(const Sprite& sprite) {
    _icon->SetSprite(sprite);
    // Follows SetSprite because the size comes from the sprite.
    _icon->SetNativeSize();
    return *this;
}

CategoryItem& CategoryItem::SetActiveNotification(bool isActive) {
    _iconNoti->SetActive(isActive);
    return *this;
}

CategoryItem& CategoryItem::StartClickEffect() {
    motion::Jiggle(_icon->node());
    return *this;
}

void CategoryPanel::Enabled() {
    MoneyManager::OnMoneyChanged.Subscribe(this, &CategoryPanel::Refresh);
}

void CategoryPanel::Disabled() {
    // The event is static, so a disabled panel would otherwise go on refreshing.
    MoneyManager::OnMoneyChanged.Unsubscribe(this);
}

void CategoryPanel::OnInit(DecorPanel& decorPanel) {
    _decorPanel = decorPanel;
    Setup();
}

void CategoryPanel::Setup() {
    _categoryItems.clear();
    for (const CategoryAsset& category : DecorAsset::Current().CategoryAssets) {
        CreateCategoryItem().OnInit([this](CategoryItem& tab) { OnCategoryItemClicked(tab); }).SetIcon(category.Icon);
    }
    Refresh();
}

CategoryItem& CategoryPanel::CreateCategoryItem() {
    return *_categoryItems.emplace_back(
        PoolManager::Instance().Spawn<CategoryItem>(PoolType::CategoryItem, _contentParent));
}

void CategoryPanel::OnCategoryItemClicked(CategoryItem& categoryItem) {
    feedback::Tap();
    SelectedCategory(categoryItem.StartClickEffect());
}

void CategoryPanel::SelectedCategory(CategoryItem& categoryItem) {
    if (_selectedCategoryItem) _selectedCategoryItem->SetSelected(false);
    _selectedCategoryItem = categoryItem.SetSelected(true);

    // The tab must be in the list: the third one gives 2, the number used for both the options and
    // the saved choice.
    const int index = std::ranges::find(_categoryItems, _selectedCategoryItem) - _categoryItems.begin();
    OptionPanel& options = _decorPanel->OptionPanel().Setup(index);
    // The saved item is turned into its position in the panel just set up, so Setup has to come
    // first.
    options.SelectedOptionItemByIndex(options.IndexOfOption(DataDecor::Current().GetSelectedItem(index)));
}

void CategoryPanel::Refresh() {
    for (int i = 0; i < std::ssize(_categoryItems); ++i) {
        _categoryItems[i]->SetActiveNotification(DecorController::Current().CanAnyBuyOption(i));
    }
}

}  // namespace Decor
