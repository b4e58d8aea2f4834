// One cell of the decor sheet. Locked, it shows a price or the ad mark; owned, it says whether it is in use.
#pragma once

#include <functional>

#include "core/pool/pool_element.h"
#include "engine/locale/localized_string.h"
#include "home/decor/decor_asset.h"

namespace Decor {

class OptionItem : public PoolElement {
public:
    using Handler = std::function<void(OptionItem&)>;

    // Set by the template.
    Ref<Image> _icon;
    Ref<Button> _btnSelected;
    Ref<Button> _btnBuy;
    Ref<Node> _optionByMoney;
    Ref<Node> _optionByAds;
    Ref<Node> _selected;
    Ref<Node> _iconNoti;
    Ref<Node> _panel;
    Ref<Text> _txtPrice;
    Ref<Text> _txtStatus;
    LocalizedString _equippingLocalized;
    LocalizedString _ownedLocalized;

    /// Forgets the handlers of its last use.
    OptionItem& OnInit(Handler onClickSelected, Handler onClickBuy);

    int GetID() const { return _id; }
    OptionItem& SetID(int id);
    OptionItem& SetIcon(const Sprite& sprite);
    OptionItem& SetPrice(int price);
    OptionItem& SetUnlockType(EUnlockType unlockType);
    OptionItem& SetSelected(bool isSelected);
    OptionItem& SetStatus(const LocalizedString& status);
    OptionItem& SetColorStatus(Color color);

    OptionItem& SetActiveStatus(bool isActive);
    OptionItem& SetActiveBuyButton(bool isActive);
    OptionItem& SetActiveNotification(bool isActive);
    OptionItem& SetInteractableBtnSelected(bool isInteractable);
    OptionItem& SetInteractableBtnBuy(bool isInteractable);
    OptionItem& StartClickEffect();

private:
    int _id = 0;
};

}  // namespace Decor
