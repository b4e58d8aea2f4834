/*
 * Fills the cells for one category and carries a tap through to a saved choice. A tap on an owned
 * option selects it; a tap on a locked one leads to the coin popup or a reward ad, and both end in
 * UnlockOption, which charges, records, refreshes and selects. Cells hold just an option ID, so
 * its data and lock state are looked up with _selectedCategoryIndex, which must match the category
 * on show.
 */
#include "home/decor/option_panel.h"

#include "ads/ironsource_ads_manager.h"
#include "core/money/money_manager.h"
#include "core/pool/pool_manager.h"
#include "core/progress/daily_mission_manager.h"
#include "core/save/data_user.h"
#include "core/ui/feedback.h"
#include "core/ui/ui_manager.h"
#include "engine/ui/scroll_view.h"
#include "home/decor/data_decor.h"
#include "home/decor/decor_panel.h"
#include "home/decor/popup_buy_confirm.h"

namespace Decor {
namespace {

// Saves before raising the event, so a listener that reads the save finds the new choice.
void Choose(int categoryIndex, int optionID) {
    DataDecor::Current().SetSelectedItem(categoryIndex, optionID);
    OptionPanel::OnOptionSelected.Raise(categoryIndex, optionID);
}

}  // namespace

void OptionPanel::Enabled() {
    // The price checks depend on the balance, so the locks are worked out again whenever it
    // changes.
    MoneyManager::OnMoneyChanged.Subscribe(this, &OptionPanel::Refresh);
}

void OptionPanel::Disabled() {
    MoneyManager::OnMoneyChanged.Unsubscribe(this);
}

void OptionPanel::OnInit(DecorPanel& decorPanel) {
    _decorPanel = decorPanel;
}

const CategoryAsset& OptionPanel::category() const {
    return DecorAsset::Current().GetCategoryAssetByIndex(_selectedCategoryIndex);
}

const OptionData& OptionPanel::OptionOf(const OptionItem& optionItem) const {
    return DecorAsset::Current().GetOption(_selectedCategoryIndex, optionItem.GetID());
}

bool OptionPanel::IsUnlocked(const OptionItem& optionItem) const {
    return DataDecor::Current().HasUnlockedItem(_selectedCategoryIndex, optionItem.GetID());
}

int OptionPanel::IndexOfOption(int optionID) const {
    const OptionData* option = category().GetOptionDataByID(optionID);
    return option ? category().GetOptionDataIndex(*option) : -1;
}

OptionPanel& OptionPanel::Setup(int categoryIndex) {
    // Set before anything else, because category() and the cell lookups below all read it.
    _selectedCategoryIndex = categoryIndex;
    AdjustOptionItemSize();
    for (int i = 0; i < category().GetOptionDataCount(); ++i) {
        ShowOption(*_optionItems[i], category().GetOptionDataByIndex(i));
    }
    UpdateDefaultOption();
    return *this;
}

void OptionPanel::AdjustOptionItemSize() {
    // Reuses the cells at hand: going from 5 options to 8 spawns 3, and going back to 5 returns
    // the last 3 to the pool.
    const int count = category().GetOptionDataCount();
    while (std::ssize(_optionItems) < count) CreateOptionItem();
    for (; std::ssize(_optionItems) > count; _optionItems.pop_back()) _optionItems.back()->DespawnSelf();
    _scrollRect->SetNormalizedPosition(0);
}

OptionItem& OptionPanel::CreateOptionItem() {
    return *_optionItems.emplace_back(PoolManager::Instance().Spawn<OptionItem>(PoolType::OptionItem, _contentParent));
}

void OptionPanel::ShowOption(OptionItem& optionItem, const OptionData& option) {
    optionItem.OnInit([this](OptionItem& cell) { OnOptionItemClicked(cell); },
                      [this](OptionItem& cell) { OnOptionItemBuyClicked(cell); });
    // The ID has to be in place before ShowLock, which finds the option through it.
    optionItem.SetIcon(option.Icon).SetID(option.ID).SetPrice(option.Price).SetUnlockType(option.UnlockType);
    ShowLock(optionItem);
}

void OptionPanel::ShowLock(OptionItem& optionItem) {
    const OptionData& option = OptionOf(optionItem);
    const bool unlocked = IsUnlocked(optionItem);
    const bool affordable = DataUser::Current().GetMoney() >= option.Price;
    // With 60 coins, a locked option priced 100 has both buttons disabled if it costs coins and
    // enabled if it takes an ad. Neither wears the dot, which needs the price to be covered.
    const bool obtainable = affordable || option.UnlockType == EUnlockType::Ads;
    // The select button stays live on a locked but obtainable cell, since a tap there goes on to
    // the purchase.
    optionItem.SetInteractableBtnSelected(unlocked || obtainable)
        .SetActiveStatus(unlocked)
        .SetActiveBuyButton(!unlocked)
        .SetInteractableBtnBuy(obtainable)
        .SetActiveNotification(!unlocked && affordable);
}

void OptionPanel::Refresh() {
    for (const Ref<OptionItem>& optionItem : _optionItems) ShowLock(*optionItem);
}

void OptionPanel::UpdateDefaultOption() {
    if (_selectedCategoryIndex != kOutfitCategory) return;
    const int character = DataDecor::Current().GetSelectedItem(kCharacterCategory);
    // The first outfit looks different on each character, so its cell takes the icon from the
    // chosen character instead of its own option.
    _optionItems.front()->SetIcon(DecorAsset::Current().GetOption(kCharacterCategory, character).IconDefault);
}

void OptionPanel::SelectedOptionItemByIndex(int optionIndex) {
    // This also turns away the -1 that IndexOfOption gives for an unknown ID.
    if (optionIndex >= 0 && optionIndex < std::ssize(_optionItems)) SelectedOptionItem(*_optionItems[optionIndex]);
}

void OptionPanel::SelectedOptionItem(OptionItem& optionItem) {
    // Nothing is selected before the first choice, hence the check. Tapping the selected cell
    // again turns it off and straight back on.
    if (_selectedOptionItem) _selectedOptionItem->SetSelected(false);
    _selectedOptionItem = optionItem.SetSelected(true);
    Choose(_selectedCategoryIndex, optionItem.GetID());
}

void OptionPanel::OnOptionItemClicked(OptionItem& optionItem) {
    feedback::Tap();
    optionItem.StartClickEffect();
    if (!IsUnlocked(optionItem)) return OnOptionItemBuyClicked(optionItem);
    SelectedOptionItem(optionItem);
    DailyMissionManager::Current().ProgressMission(DailyMission::kChooseDecor);
}

void OptionPanel::OnOptionItemBuyClicked(OptionItem& optionItem) {
    feedback::Tap();
    const OptionData& option = OptionOf(optionItem);
    if (option.UnlockType != EUnlockType::Ads) {
        // The popup comes back through UnlockOptionItem once the player confirms.
        IUIManager::Of(*this).ShowPopup<PopupBuyConfirm>()->Setup(option.Icon, option.Price, optionItem);
        return;
    }
    // By the time of the reward the cell may show another category, so it is the option that is remembered.
    const auto reward = [this, index = _selectedCategoryIndex, id = option.ID] { UnlockOption(index, id); };
    IronsourceAdsManager::instance->ShowRewardAd(reward, "unlock_decor");
}

void OptionPanel::UnlockOption(int categoryIndex, int optionID) {
    DataDecor& decor = DataDecor::Current();
    // Stops a second charge when the option has come to be owned in the meantime.
    if (decor.HasUnlockedItem(categoryIndex, optionID)) return;
    MoneyManager::Instance().UpdateMoney(-DecorAsset::Current().GetOption(categoryIndex, optionID).Price);
    decor.UnlockItem(categoryIndex, optionID);
    // Has to follow UnlockItem, as the lock state is read from the save: a refresh set off by the
    // money change alone would still find the option locked.
    Refresh();
    _decorPanel->CategoryPanel().Refresh();

    // If the player opens another tab during an ad, the cells no longer belong to this option. It
    // is then saved and applied without marking any cell; otherwise its cell is selected, which
    // makes the choice as well.
    if (categoryIndex == _selectedCategoryIndex) {
        SelectedOptionItemByIndex(IndexOfOption(optionID));
    } else {
        Choose(categoryIndex, optionID);
    }
    DailyMissionManager::Current().ProgressMission(DailyMission::kChooseDecor);
}

}  // namespace Decor
