/*
 * Runs the strip of buttons from which the player picks an item for the current step.
 * CreateItemUIList fits pooled buttons to the step's rows. A click on an owned item goes through
 * an interstitial, and one on a locked item through a coin purchase or a rewarded ad; these ways
 * meet in SelectedItemUI, which gives the item's ID to the game's controller. OnInit has to come
 * before OnShow and OnHide, which use the position it stores.
 */
#include "cooking/picker/item_panel.h"

#include <algorithm>

#include "ads/ironsource_ads_manager.h"
#include "cooking/bubble_tea/bubble_tea_controller.h"
#include "cooking/burger/burger_controller.h"
#include "cooking/picker/popup_buy_confirm.h"
#include "core/money/money_manager.h"
#include "core/pool/pool_manager.h"
#include "core/save/data_user.h"
#include "core/ui/feedback.h"
#include "core/ui/ui_manager.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/canvas_group.h"

namespace BubbleTeaGame {

void BaseItemPanel::Enabled() {
    _arrowButtons->OnLeftClicked.Subscribe(this, &BaseItemPanel::PreviousItem);
    _arrowButtons->OnRightClicked.Subscribe(this, &BaseItemPanel::NextItem);
    // A coin purchase comes back through this event, which carries the button on to
    // SelectedItemUI.
    PopupBuyConfirm::OnBuyItem.Subscribe(this, &BaseItemPanel::SelectedItemUI);
    MoneyManager::OnMoneyChanged.Subscribe(this, &BaseItemPanel::RefreshItemUI);
}

void BaseItemPanel::Disabled() {
    _arrowButtons->OnLeftClicked.Unsubscribe(this);
    _arrowButtons->OnRightClicked.Unsubscribe(this);
    PopupBuyConfirm::OnBuyItem.Unsubscribe(this);
    MoneyManager::OnMoneyChanged.Unsubscribe(this);
}

void BaseItemPanel::OnInit(ScreenBase& inGameScreen, std::string position) {
    _inGameScreen = inGameScreen;
    _itemPosition = std::move(position);
    // The place where the panel waits out of view. With an x of -900, OnShow slides from there to
    // 0, and OnHide goes on to 900 on the other side.
    _initialPosition = _itemPanelRect->anchoredPosition();
    _arrowButtons->OnInit();
}

void BaseItemPanel::OnShow(Action onCompleted) {
    _itemPanelRect->SetAnchoredPosition(_initialPosition);
    _canvasGroup->SetInteractable(true);
    Slide(0, 1, std::move(onCompleted));
}

void BaseItemPanel::OnHide(Action onCompleted) {
    // Switched off before the slide, not after it: SelectedItemUI reads this flag to tell whether
    // the step still takes picks.
    _canvasGroup->SetInteractable(false);
    Slide(-_initialPosition.x, 0, std::move(onCompleted));
}

void BaseItemPanel::Slide(float x, float alpha, Action onCompleted) {
    constexpr float kDuration = 0.5f;
    // A hide that comes during a show would otherwise leave two sequences moving the same panel.
    _moveSequence.Kill();
    _moveSequence = Sequence(this)
                        .Append(tween::MoveAnchoredX(_itemPanelRect, x, kDuration))
                        .Join(tween::Fade(_canvasGroup, alpha, kDuration))
                        .OnComplete(std::move(onCompleted));
}

void BaseItemPanel::CreateItemUIList(const std::vector<BaseItemData>& rows) {
    while (_itemList.size() < rows.size()) CreateItemUI();
    // Surplus buttons go back to the pool and the rest are reused: from 8 rows to 5, three are
    // despawned and five are set up afresh.
    for (; _itemList.size() > rows.size(); _itemList.pop_back()) _itemList.back()->DespawnSelf();
    for (std::size_t i = 0; i < rows.size(); ++i) SetupItemUI(rows[i], *_itemList[i]);
    RefreshItemUI();
    _scrollTarget->ResetScroll();
    UpdateButtonState();
}

ItemUI& BaseItemPanel::CreateItemUI() {
    auto& button = PoolManager::Instance().Spawn<ItemUI>(PoolType::BubbleTeaItemUI, _contentParent);
    _itemList.emplace_back(button);
    return button;
}

void BaseItemPanel::SetupItemUI(const BaseItemData& row, ItemUI& button) {
    // The day cost is passed as what remains: a row for day 5 becomes 3 when GetTimePlayed gives
    // 2. An item in the unlock record counts as Unlocked, whatever its row says.
    button.Setup(row.Icon, [this](ItemUI& clicked) { OnItemClicked(clicked); })
        .SetId(row.ID)
        .SetCoinCost(row.MoneyCost)
        .SetDayCost(row.DayCost - DataUser::Current().GetTimePlayed())
        .SetLevelCost(row.LevelCost)
        .SetUnlockType(controller().HasUnlockedItem(row.ID) ? EUnlockType::Unlocked : row.UnlockType);
}

void BaseItemPanel::RefreshItemUI() {
    for (const auto& button : _itemList) button->Refresh();
}

void BaseItemPanel::SetSelectedItemUI(int itemID) {
    for (const auto& button : _itemList) button->SetSelected(button->GetId() == itemID);
}

void BaseItemPanel::SetInteractableItemUI(bool interactable) {
    for (const auto& button : _itemList) button->SetInteractable(interactable);
}

int BaseItemPanel::GetItemIndexByID(int itemID) const {
    // Buttons stand in the order of the rows, so this position is also the row's index in the list
    // last shown.
    const auto button = std::ranges::find(_itemList, itemID, [](const auto& each) { return each->GetId(); });
    return button == _itemList.end() ? -1 : static_cast<int>(button - _itemList.begin());
}

void BaseItemPanel::NextItem() {
    // The arrows are updated from the scroll's callback, since which of them are needed depends on
    // the page it reaches.
    _scrollTarget->MoveRight(itemCount(), [this] { UpdateButtonState(); });
}

void BaseItemPanel::PreviousItem() {
    _scrollTarget->MoveLeft([this] { UpdateButtonState(); });
}

void BaseItemPanel::UpdateButtonState() {
    _arrowButtons->SetActiveButtonLeft(_scrollTarget->HasPageLeft());
    _arrowButtons->SetActiveButtonRight(_scrollTarget->HasPageRight(itemCount()));
    _arrowButtons->SetInteractableButtons(true);
}

void BaseItemPanel::OnItemClicked(ItemUI& button) {
    feedback::Tap();
    HandleClickItem(button);
}

void BaseItemPanel::HandleClickItem(ItemUI& button) {
    button.StartClickEffect();
    if (button.UnlockType() != EUnlockType::Unlocked) return HandleUnlockItem(button);
    button.Report(FlowType::Sink, _itemPosition).Submit();
    // The selection is handed to the ad manager as a callback, so the pick takes effect when that
    // runs.
    IronsourceAdsManager::instance->ShowInterstitialAd(SelectionAfterAd(button), "select_item");
}

void BaseItemPanel::HandleUnlockItem(ItemUI& button) {
    const ResourceReport report = button.Report(FlowType::Source, _itemPosition);
    report.Trace();
    report.Send();
    // Day and Level items match neither branch: the click is reported, and nothing is selected.
    if (button.UnlockType() == EUnlockType::Coin) {
        _inGameScreen->UiManager->ShowPopup<PopupBuyConfirm>()->Setup(button.GetIcon(), button.GetMoneyCost(), button);
    } else if (button.UnlockType() == EUnlockType::Ads) {
        IronsourceAdsManager::instance->ShowRewardAd(SelectionAfterAd(button), "unlock_item_" + _itemPosition);
    }
}

// Wraps the selection for an ad that may end much later. The step is captured now and compared
// when the callback runs: begun in step 2 and ended in step 3, it does nothing.
Action BaseItemPanel::SelectionAfterAd(ItemUI& button) {
    // In a later step the button stands for another item.
    return WhileAlive(this, [this, button = Ref<ItemUI>(button), step = controller().CurrentStep()] {
        if (controller().CurrentStep() == step) SelectedItemUI(*button);
    });
}

void BaseItemPanel::SelectedItemUI(ItemUI& button) {
    // Changes the button in place, so the item shows as owned without the strip being rebuilt.
    button.SetUnlockType(EUnlockType::Unlocked).Refresh();
    // An ad's reward can come just after the step has stopped taking picks. The item is the player's all the same.
    if (_canvasGroup->interactable() && !_mask->activeSelf()) {
        controller().CreateItemSelected(button.GetId());
    } else {
        // Records the unlock without putting the item on the dish.
        controller().UnlockItem(button.GetId());
    }
}

// Ties the shared flow to the bubble tea kitchen: the unlocks, the current step and the picks all
// go through this controller.
Cooking::GameController& ItemPanel::controller() const {
    return BubbleTeaController::Instance();
}

}  // namespace BubbleTeaGame

// The same calls go to the burger's controller here.
Cooking::GameController& BurgerGame::ItemPanel::controller() const {
    return BurgerController::Instance();
}
