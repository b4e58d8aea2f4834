// The list of missions. Its header pops up, and then its panel slides down from behind it.
#pragma once

#include "home/home_popup.h"
#include "home/missions/mission_item.h"

class PopupDailyMissions : public HomePopup {
public:
    // Set by the scene.
    DailyMissionSO missionData;
    /// Carries a `MissionItem`.
    Template missionItemTemplate;
    Ref<Node> contentRect;
    Ref<ScrollView> scrollRect;
    Ref<Node> _header;
    Ref<Node> _panel;
    /// Shown only while the popup is fully open.
    Ref<Node> _blankText;
    Ref<Button> btnClose;

    void OnInit(UIManager& manager) override;
    void OnShow() override;
    void OnHide() override;

    bool AnyMissionCanReceiveReward() const;
    void Refresh();
    /// Brings the claimed rows to the top, the richest first.
    void Sort() { MoveToTop(&MissionItem::IsReceived); }
    /// The same for the rows that can be claimed.
    void SortToTop() { MoveToTop(&MissionItem::CanReceiveReward); }
    /// Of the rows that can be claimed.
    void SetInteractableItems(bool value, Ref<MissionItem> except);

private:
    Task Unroll();
    Task RollUp();
    void MoveToTop(bool (MissionItem::*chosen)() const);
    void OnButtonCloseClicked();
    void OnReceiveMissionReward(MissionItem& missionItem);
    Task FinishClaim(Ref<MissionItem> missionItem);

    /// In the order of the missions, however the rows are sorted.
    std::vector<Ref<MissionItem>> items;
    Task _transition;
};
