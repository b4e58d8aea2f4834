// One cell of the item bar. A click picks its item, or first unlocks it if that can be done.
#pragma once

#include "cooking/pizza/pizza_assets.h"

namespace Pizza {

using ItemHandler = std::function<void(EItemType, int id)>;

class ItemContent : public Component {
public:
    // Set by the scene.
    Ref<Image> _iconImage;
    Ref<Node> _selected;
    Ref<Node> _adGo;
    Ref<Node> _coinGo;
    Ref<Node> _dayGo;
    Ref<Text> _coinText;
    Ref<Text> _dayText;
    Ref<Button> _selectedButton;

    void Initialized(ItemHandler onClickedHandler);

    EItemType ItemType() const { return _itemType; }
    int Id() const { return _id; }
    int Price() const { return _price; }

    ItemContent& SetItemType(EItemType type);
    ItemContent& SetId(int id);
    ItemContent& SetItem(Sprite icon);
    ItemContent& SetStatus(EUnlockType status);
    ItemContent& SetSelected(bool selected);

    // These four choose the badge, and leave the status as it is.
    ItemContent& Unlocked() { return ShowBadge(nullptr); }
    ItemContent& LockedByAd() { return ShowBadge(_adGo); }
    ItemContent& LockedByCoin(int price);
    ItemContent& LockedByDay(int daysMissing);

    /// Makes the item the player's for good, and picks it.
    void UnlockAndPick();

private:
    ItemContent& ShowBadge(Ref<Node> badge);
    void OnClicked();
    void OfferAd();

    EItemType _itemType = EItemType::Sauce;
    EUnlockType _status = EUnlockType::Unlocked;
    int _id = 0;
    int _price = 0;
    int _day = 0;
    ItemHandler _onClickedHandler;
};

}  // namespace Pizza
