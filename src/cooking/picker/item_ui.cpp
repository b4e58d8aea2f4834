/*
 * Fills a strip button with an item's icon, ID and costs, decides whether the item counts as
 * unlocked, and from that whether the button can be pressed. The setters return the button so that
 * they can be chained. Order matters in that chain: SetUnlockType compares the level and day costs
 * stored before it, and Refresh then reads the type it settled on together with the player's
 * money.
 */
#include "cooking/picker/item_ui.h"

#include "core/progress/profile_manager.h"
#include "core/save/data_user.h"
#include "core/ui/motion.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace BubbleTeaGame {

const Sprite& ItemUI::GetIcon() const {
    return _icon->sprite();
}

std::string ItemUI::GetNameSprite() const {
    // Without a sprite the name is empty, and the report is built with that empty name.
    return GetIcon() ? std::string(GetIcon().name()) : std::string();
}

ResourceReport ItemUI::Report(FlowType flow, const std::string& itemType) const {
    return {.flow = flow,
            .itemType = itemType,
            .currency = GetNameSprite(),
            .itemId = "item_ingame",
            .trace = fmt::format("{} {} item_ingame", itemType, GetNameSprite())};
}

ItemUI& ItemUI::Setup(Sprite icon, std::function<void(ItemUI&)> onClicked) {
    _icon->SetSprite(std::move(icon));
    // The button may still carry the handler of the item it showed before. Unless that is cleared,
    // one press would run both.
    _button->onClick.Clear();
    _button->onClick.Subscribe(this, [this, onClicked = std::move(onClicked)] { onClicked(*this); });
    return SetSelected(false);
}

ItemUI& ItemUI::SetId(int id) {
    _id = id;
    return *this;
}

ItemUI& ItemUI::SetCoinCost(int cost) {
    _moneyCost = cost;
    _txtCoinCost->SetText(std::to_string(cost));
    return *this;
}

ItemUI& ItemUI::SetDayCost(int days) {
    _currentDayCost = days;
    _dayText->SetArguments(days);
    return *this;
}

ItemUI& ItemUI::SetLevelCost(int level) {
    _currentLevelCost = level;
    _txtLevelCost->SetText(fmt::format("Lv. {}", level));
    return *this;
}

ItemUI& ItemUI::SetUnlockType(EUnlockType type) {
    // An item for level 5 stays locked at level 4 and becomes Unlocked at level 5; a Day item does
    // so at 0 days or fewer. Coin and Ads are kept as given.
    const bool reached = (type == EUnlockType::Level && ProfileManager::Current().User.Level >= _currentLevelCost) ||
                         (type == EUnlockType::Day && _currentDayCost <= 0);
    _unlockType = reached ? EUnlockType::Unlocked : type;
    _unlockTypeParent->SetActive(_unlockType != EUnlockType::Unlocked);
    HandleActiveUnlockType(_unlockType);
    return *this;
}

void ItemUI::HandleActiveUnlockType(EUnlockType type) {
    _adsIcon->SetActive(type == EUnlockType::Ads);
    _coinIcon->SetActive(type == EUnlockType::Coin);
    _dayIcon->SetActive(type == EUnlockType::Day);
    _levelIcon->SetActive(type == EUnlockType::Level);
}

ItemUI& ItemUI::SetSelected(bool selected) {
    _selected->SetActive(selected);
    return *this;
}

ItemUI& ItemUI::SetInteractable(bool interactable) {
    _button->SetInteractable(interactable);
    return *this;
}

void ItemUI::Refresh() {
    // A price of 100 can be met with exactly 100 coins, not with 99. Ads items stay pressable
    // since they need no money, while Day and Level items still waiting are disabled.
    const bool affordable = _unlockType == EUnlockType::Coin && DataUser::Current().GetMoney() >= _moneyCost;
    SetInteractable(affordable || _unlockType == EUnlockType::Unlocked || _unlockType == EUnlockType::Ads);
}

void ItemUI::StartClickEffect() {
    motion::Jiggle(_icon->node());
}

}  // namespace BubbleTeaGame
