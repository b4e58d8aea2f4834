/*
 * Builds a row for each mission, animates the list open and shut, and pays out claims. Opening and
 * closing share `_transition`, so starting one stops the other. A claim passes from the row's
 * button to OnReceiveMissionReward, which marks the mission complete and collects the money, and
 * FinishClaim then gives the other rows their buttons back.
 */
#include "home/missions/popup_daily_missions.h"

#include <algorithm>

#include "core/money/money_manager.h"
#include "core/money/resource_report.h"
#include "core/progress/daily_mission_manager.h"
#include "core/ui/feedback.h"
#include "core/ui/motion.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_view.h"

void PopupDailyMissions::OnInit(UIManager& manager) {
    PopupBase::OnInit(manager);
    btnClose->onClick.Subscribe(this, &PopupDailyMissions::OnButtonCloseClicked);
    for (const Mission& mission : missionData.dailyMissions) {
        const Ref<MissionItem> item = missionItemTemplate.Instantiate(*contentRect).Get<MissionItem>();
        item->Init(mission).AddListener([this](MissionItem& row) { OnReceiveMissionReward(row); });
        items.push_back(item);
    }
    OnHide();
}

void PopupDailyMissions::OnShow() {
    scrollRect->SetNormalizedPosition(0);
    Refresh();
    Sort();
    PopupBase::OnShow();
    // A closing animation still under way would otherwise go on to hide the popup that has just
    // been opened.
    _transition.Stop();
    _transition = Unroll();
}

void PopupDailyMissions::OnHide() {
    // Input goes off before the animation starts, so the close button cannot be pressed again
    // while the panel rolls up.
    btnClose->SetInteractable(false);
    CvGroup->SetInteractable(false);
    _blankText->SetActive(false);
    _transition.Stop();
    _transition = RollUp();
}

Task PopupDailyMissions::Unroll() {
    tween::Kill(_panel);
    // The panel starts one full height up, and slides down to 0 once the header has popped up.
    _panel->SetAnchoredPosition({0, _panel->size().y});
    co_await motion::PopUp(_header);
    co_await tween::MoveAnchoredY(_panel, 0, GameConfig::DefaultDuration);
    _blankText->SetActive(true);
    btnClose->SetInteractable(true);
}

Task PopupDailyMissions::RollUp() {
    tween::Kill(_panel);
    co_await tween::MoveAnchoredY(_panel, _panel->size().y, GameConfig::DefaultDuration);
    tween::Kill(_header);
    co_await tween::Scale(_header, 0, GameConfig::DefaultDuration).SetEase(Ease::InBack);
    // The base class hides the popup only after both animations have been seen. The hide action
    // comes last, which is when the home screen brings its native ad back.
    PopupBase::OnHide();
    Run(_actionHide);
}

void PopupDailyMissions::OnButtonCloseClicked() {
    feedback::Click();
    OnHide();
}

bool PopupDailyMissions::AnyMissionCanReceiveReward() const {
    return std::ranges::any_of(items, [](Ref<MissionItem> item) { return item->CanReceiveReward(); });
}

void PopupDailyMissions::Refresh() {
    for (const Ref<MissionItem>& item : items) item->SetProperties();
}

void PopupDailyMissions::MoveToTop(bool (MissionItem::*chosen)() const) {
    // Works on a copy, because `items` has to keep the order of the missions.
    std::vector<Ref<MissionItem>> top = items;
    std::erase_if(top, [chosen](Ref<MissionItem> item) { return !(*item.*chosen)(); });
    // The sort is ascending because each row is then put in front of the one before. Rewards of
    // 10, 30 and 20 sort to 10, 20, 30, and end up on screen as 30, 20, 10.
    std::ranges::stable_sort(top, {}, [](Ref<MissionItem> item) { return item->GetRewardValue(); });

    // The rows are copied out first, since moving a node reorders the very children being walked.
    std::vector<Ref<Node>> rows;
    for (const auto& row : contentRect->children()) rows.emplace_back(*row);
    for (const Ref<MissionItem>& item : top) {
        const auto row = std::ranges::find(rows, Ref<Node>(item->node()));
        // Brings this row to the front and shifts those before it down by one, so the rest keep
        // their order.
        std::rotate(rows.begin(), row, row + 1);
    }
    for (const Ref<Node>& row : rows) row->MoveToFront();
}

void PopupDailyMissions::SetInteractableItems(bool value, Ref<MissionItem> except) {
    for (const Ref<MissionItem>& item : items) {
        if (item != except && item->CanReceiveReward()) item->SetInteractable(value);
    }
}

void PopupDailyMissions::OnReceiveMissionReward(MissionItem& missionItem) {
    const Ref<MissionItem> item = missionItem;
    feedback::Click();
    // The other claimable rows are held until FinishClaim, so one claim runs at a time.
    SetInteractableItems(false, item);
    // The mission is marked before the money is collected, so SetProperties finds it claimed and
    // removes the button, and a second press cannot pay twice.
    DailyMissionManager::Current().CompleteMission(item->MissionId());
    item->SetProperties();
    MoneyManager::Instance().CollectMoney(item->GetRewardValue(), MoneyManager::kRewardCoins,
                                          [this, item] { FinishClaim(item); });
}

Task PopupDailyMissions::FinishClaim(Ref<MissionItem> missionItem) {
    co_await Seconds(1);
    const int reward = missionItem->GetRewardValue();
    ResourceReport{.flow = FlowType::Sink, .itemType = "mission", .currency = "daily_mission", .amount = reward}
        .Submit();
    // Only rows that can still be claimed are switched on again.
    SetInteractableItems(true, missionItem);
}
