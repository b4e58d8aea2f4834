// One button of the item strip. It is reused from step to step, so whoever fills the strip sets all of it anew.
#pragma once

#include "cooking/catalogue/item_asset.h"
#include "core/money/resource_report.h"
#include "core/pool/pool_element.h"

namespace BubbleTeaGame {

class ItemUI : public PoolElement {
public:
    // Set by the scene.
    Ref<Button> _button;
    Ref<Image> _icon;
    Ref<Node> _selected;
    Ref<Node> _unlockTypeParent;
    Ref<Node> _adsIcon, _coinIcon, _dayIcon, _levelIcon;
    Ref<Text> _txtCoinCost;
    Ref<Text> _txtLevelCost;
    Ref<Text> _dayText;

    int GetId() const { return _id; }
    EUnlockType UnlockType() const { return _unlockType; }
    int GetMoneyCost() const { return _moneyCost; }
    const Sprite& GetIcon() const;
    std::string GetNameSprite() const;
    /// What analytics is told when this item changes hands.
    ResourceReport Report(FlowType flow, const std::string& itemType) const;

    ItemUI& Setup(Sprite icon, std::function<void(ItemUI&)> onClicked);
    ItemUI& SetId(int id);
    ItemUI& SetCoinCost(int cost);
    /// The days that are still to wait.
    ItemUI& SetDayCost(int days);
    ItemUI& SetLevelCost(int level);
    /// A day or a level that has been reached counts as unlocked, so set the costs first.
    ItemUI& SetUnlockType(EUnlockType type);
    ItemUI& SetSelected(bool selected);
    ItemUI& SetInteractable(bool interactable);

    /// It can be pressed if the player could have it now.
    void Refresh();
    void StartClickEffect();

private:
    void HandleActiveUnlockType(EUnlockType type);

    int _id = 0;
    EUnlockType _unlockType = EUnlockType::Unlocked;
    int _moneyCost = 0;
    int _currentDayCost = 0;
    int _currentLevelCost = 0;
};

}  // namespace BubbleTeaGame
