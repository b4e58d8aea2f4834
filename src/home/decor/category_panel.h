// The decor sheet's tabs. A tab wears a dot while its category has something that the player could get.
#pragma once

#include <functional>

#include "core/pool/pool_element.h"

namespace Decor {

class DecorPanel;

class CategoryItem : public PoolElement {
public:
    // Set by the template.
    Ref<Button> _button;
    Ref<Image> _icon;
    Ref<Node> _iconNoti;
    Ref<Node> _selected;
    Ref<Node> _nonSelected;

    CategoryItem& OnInit(std::function<void(CategoryItem&)> onClick);
    CategoryItem& SetSelected(bool isSelected);
    CategoryItem& SetIcon(const Sprite& sprite);
    CategoryItem& SetActiveNotification(bool isActive);
    CategoryItem& StartClickEffect();
};

class CategoryPanel : public Component {
public:
    // Set by the scene.
    Ref<Node> _contentParent;

    void OnInit(DecorPanel& decorPanel);
    void SelectDefaultCategory() { SelectedCategory(*_categoryItems.at(0)); }
    /// Shows the category's options, and selects its saved one again.
    void SelectedCategory(CategoryItem& categoryItem);
    void Refresh();

    void Enabled() override;
    void Disabled() override;

private:
    void Setup();
    CategoryItem& CreateCategoryItem();
    void OnCategoryItemClicked(CategoryItem& categoryItem);

    /// In the catalogue's order.
    std::vector<Ref<CategoryItem>> _categoryItems;
    Ref<CategoryItem> _selectedCategoryItem;
    Ref<DecorPanel> _decorPanel;
};

}  // namespace Decor
