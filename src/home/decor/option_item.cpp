/*
 * Sets the look of one cell and passes its taps to two handlers, leaving all questions of
 * ownership and money to its owner. OnInit comes first on each use, as it drops the old handlers
 * and resets the selection; the other setters then fill the cell, each returning it so that calls
 * can be chained.
 */
#include "home/decor/option_item.h"

#include "core/ui/motion.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Decor {
namespace {

constexpr Color kEquippedColor = Rgb(0x0000FF);
constexpr Color kOwnedColor = Rgb(0x000000);

}  // namespace

OptionItem& OptionItem::OnInit(Handler onClickSelected, Handler onClickBuy) {
    // A cell from the pool may still hold the subscriptions of its last use, and one tap would
    // then run the old handlers along with the new.
    _btnSelected->onClick.Clear();
    _btnBuy->onClick.Clear();
    // The cell passes itself to the handler, so the owner learns which cell was tapped.
    _btnSelected->onClick.Subscribe(this, [this, handler = std::move(onClickSelected)] { handler(*this); });
    _btnBuy->onClick.Subscribe(this, [this, handler = std::move(onClickBuy)] { handler(*this); });
    return SetSelected(false);
}

OptionItem& OptionItem::SetSelected(bool isSelected) {
    _selected->SetActive(isSelected);
    // The text and colour are set even while the status is hidden, so they are right once
    // SetActiveStatus shows it.
    SetStatus(isSelected ? _equippingLocalized : _ownedLocalized);
    return SetColorStatus(isSelected ? kEquippedColor : kOwnedColor);
}

OptionItem& OptionItem::SetID(int id) {
    _id = id;
    return *this;
}

OptionItem& OptionItem::SetIcon(const Sprite& sprite) {
    _icon->SetSprite(sprite);
    return *this;
}

OptionItem& OptionItem::SetPrice(int price) {
    _txtPrice->SetText(std::to_string(price));
    return *this;
}

OptionItem& OptionItem::SetUnlockType(EUnlockType unlockType) {
    // Exactly one of the two marks is on: ads show the ad mark, and every other type shows the
    // price.
    _optionByAds->SetActive(unlockType == EUnlockType::Ads);
    _optionByMoney->SetActive(unlockType != EUnlockType::Ads);
    return *this;
}

OptionItem& OptionItem::SetStatus(const LocalizedString& status) {
    _txtStatus->SetText(status);
    return *this;
}

OptionItem& OptionItem::SetColorStatus(Color color) {
    _txtStatus->SetColor(color);
    return *this;
}

// Switches the whole text node and leaves its wording and colour alone.
OptionItem& OptionItem::SetActiveStatus(bool isActive) {
    _txtStatus->node().SetActive(isActive);
    return *this;
}

OptionItem& OptionItem::SetActiveBuyButton(bool isActive) {
    _btnBuy->node().SetActive(isActive);
    return *this;
}

OptionItem& OptionItem::SetActiveNotification(bool isActive) {
    _iconNoti->SetActive(isActive);
    return *this;
}

OptionItem& OptionItem::SetInteractableBtnSelected(bool isInteractable) {
    _btnSelected->SetInteractable(isInteractable);
    return *this;
}

OptionItem& OptionItem::SetInteractableBtnBuy(bool isInteractable) {
    _btnBuy->SetInteractable(isInteractable);
    return *this;
}

OptionItem& OptionItem::StartClickEffect() {
    motion::Jiggle(_panel);
    return *this;
}

}  // namespace Decor
