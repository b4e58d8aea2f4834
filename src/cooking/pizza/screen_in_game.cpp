/*
 * Shows one step's items in a paged bar and passes the player's picks and Next on to whoever
 * listens. `GenItem` rebuilds the cells and sets the callback for picks, and `SetActivePanel`
 * slides the bar in or out and drops that callback when it leaves. The paging buttons follow the
 * scroll's position and the number of cells, so they are worked out again after each refill and
 * each page move.
 */
#include "cooking/pizza/screen_in_game.h"

#include "cooking/pizza/data_pizza.h"
#include "core/save/data_user.h"
#include "core/ui/feedback.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "framework/extensions/tranform_extension.h"
#include "framework/frame_work_utility.h"

namespace Pizza {

void ScreenInGame::OnInit(UIManager& manager) {
    KitchenScreen::OnInit(manager);
    _nextButton->onClick.Subscribe(this, &ScreenInGame::OnButtonNextClicked);
    _leftButton->onClick.Subscribe(this, &ScreenInGame::OnButtonLeftClicked);
    _rightButton->onClick.Subscribe(this, &ScreenInGame::OnButtonRightClicked);
}

void ScreenInGame::GenItem(EItemType type, const std::vector<BaseItemData>& rows,
                           std::function<void(int)> onSelectedItem) {
    _onSelectedItemTrigger = std::move(onSelectedItem);
    Framework::TranformExtension::DestroyAllChildren(*_container);
    // The list holds references to the cells just destroyed, so the two have to be emptied
    // together.
    _itemContents.clear();
    for (const BaseItemData& row : rows) AddCell(type, row);
    // Next may have been pressed while the last step's items were still being paged.
    _scroll->StopScrolling();
    _scroll->scrollRect->SetEnabled(true);
    _scroll->ResetScroll();
    UpdateButtonState();
}

void ScreenInGame::AddCell(EItemType type, const BaseItemData& row) {
    ItemContent& cell = *_itemContentPrefab.Instantiate(*_container).Get<ItemContent>();
    cell.SetItemType(type).SetId(row.ID).SetItem(row.Icon);
    cell.Initialized([this](EItemType, int id) { OnItemClickedHandler(id); });
    _itemContents.emplace_back(cell);

    // An unlock in the save outranks the lock in the catalogue row, so a bought item does not ask
    // for its price again.
    const EUnlockType status =
        DataPizza::Current().IsItemUnlocked(type, row.ID) ? EUnlockType::Unlocked : row.UnlockType;
    cell.SetStatus(status);
    switch (status) {
        case EUnlockType::Unlocked: cell.Unlocked(); break;
        case EUnlockType::Ads: cell.LockedByAd(); break;
        case EUnlockType::Coin: cell.LockedByCoin(row.MoneyCost); break;
        // The cell gets what is left to wait: a `DayCost` of 5 less 2 already played gives 3.
        case EUnlockType::Day: cell.LockedByDay(row.DayCost - DataUser::Current().GetTimePlayed()); break;
        case EUnlockType::Level: break;
    }
}

Ref<ItemContent> ScreenInGame::GetItemContent(int id) const {
    const auto cell = std::ranges::find(_itemContents, id, [](const auto& each) { return each->Id(); });
    return cell == _itemContents.end() ? nullptr : *cell;
}

void ScreenInGame::SetSelectedItemUI(int id) {
    // Marks the match and clears the rest in one pass. An ID that no cell has leaves nothing
    // selected.
    for (const auto& cell : _itemContents) cell->SetSelected(cell->Id() == id);
}

void ScreenInGame::SetActivePanel(bool active, float duration) {
    // It fades as well, since a wide window shows where it is parked. On its way out it picks nothing more: not by a
    // press, nor by an ad's late reward.
    const Ref<CanvasGroup> group = _panel->Get<CanvasGroup>();
    group->SetAlpha(active ? 0 : 1);
    FrameWorkUtility::SetActive(group, active, duration);
    if (!active) _onSelectedItemTrigger = nullptr;

    const auto place = [this](bool shown) {
        _panel->SetAnchoredPosition({shown ? 0 : GameConfig::PanelHidePosX, _panel->anchoredPosition().y});
    };
    // An earlier slide may still be running, and it would pull the panel away from the place set
    // below.
    tween::Kill(_panel);
    if (duration == 0) {
        place(active);
        _panel->SetActive(active);
    } else {
        // The slide starts from the opposite state. With a `PanelHidePosX` of 1000, an arriving
        // bar is put at 1000 and moves to 0, and a leaving one is put at 0 and moves on to -1000.
        place(!active);
        tween::MoveLocalX(_panel, active ? 0 : -GameConfig::PanelHidePosX, duration);
    }
}

void ScreenInGame::UpdateButtonState() {
    // A direction with no further page loses its button. Both are made pressable again because the
    // move that ended here had switched one of them off.
    _leftButton->node().SetActive(_scroll->HasPageLeft());
    _rightButton->node().SetActive(_scroll->HasPageRight(cellCount()));
    _leftButton->SetInteractable(true);
    _rightButton->SetInteractable(true);
}

void ScreenInGame::SetActiveNextButton(bool active) {
    SetActiveNext(*_nextButton, active);
}

ScreenInGame& ScreenInGame::SetTextTutorial(const LocalizedString& text) {
    // An empty text leaves the previous line standing.
    if (!text.empty()) _tutorialText->SetText(text);
    return *this;
}

ScreenInGame& ScreenInGame::SetActiveTextTutorial(bool active) {
    _tutorialText->node().SetActive(active);
    return *this;
}

void ScreenInGame::OnItemClickedHandler(int id) {
    feedback::Tap();
    // Once the bar has been sent away there is no callback, and a tap gives its feedback only.
    if (_onSelectedItemTrigger) _onSelectedItemTrigger(id);
}

void ScreenInGame::OnButtonNextClicked() {
    feedback::Tap();
    // Next goes off before the event is raised, because the next step may start within it and show
    // the button again. Switched off afterwards, it would stay hidden for that step.
    SetActiveNextButton(false);
    OnNextButtonClicked.Raise();
}

void ScreenInGame::OnButtonLeftClicked() {
    feedback::Tap();
    // Stays off until the page has moved, so that quick presses do not start a second move to the
    // left over the first.
    _leftButton->SetInteractable(false);
    _scroll->MoveLeft([this] { UpdateButtonState(); });
}

void ScreenInGame::OnButtonRightClicked() {
    feedback::Tap();
    _rightButton->SetInteractable(false);
    _scroll->MoveRight(cellCount(), [this] { UpdateButtonState(); });
}

}  // namespace Pizza
