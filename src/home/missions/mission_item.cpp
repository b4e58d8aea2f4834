/*
 * Draws one mission's row from two sources: the mission's fixed data, kept by Init, and the
 * player's progress, read from DailyMissionManager on each call. SetProperties is the redraw that
 * Init and the popup's Refresh go through, so the row holds no progress of its own that could go
 * stale.
 */
#include "home/missions/mission_item.h"

#include "core/progress/daily_mission_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/missions/popup_daily_missions.h"

void MissionItem::Created() {
    // Keeps the scene's colour before SetProperties can replace it, as it is needed again when the
    // reward is not claimable.
    _defaultColor = _receiveText->color();
}

int MissionItem::Progress() const {
    return DailyMissionManager::Current().User.GetProgressOfMission(_mission.Id);
}

bool MissionItem::IsReceived() const {
    return DailyMissionManager::Current().User.IsMissionCompleted(_mission.Id);
}

bool MissionItem::CanReceiveReward() const {
    return Progress() >= _mission.TargetProgress && !IsReceived();
}

MissionItem& MissionItem::Init(Mission mission) {
    _mission = std::move(mission);
    descriptionText->SetText(_mission.MissionDescriptionLocalized);
    rewardText->SetText(std::to_string(_mission.Reward));
    _missionIcon->SetSprite(_mission.MissionIcon);
    return SetProperties();
}

MissionItem& MissionItem::SetProperties() {
    const bool can = CanReceiveReward();
    SetInteractable(can);
    // Despite its name, `_receivedSprite` is the picture for a reward that can be claimed now.
    _buttonReceiveImage->SetSprite(can ? _receivedSprite : _notReceivedSprite);
    _receiveText->SetColor(can ? _receiveColor : _defaultColor);

    // A claimed mission counts as full, and progress past the target is cut off: 5 of 3 shows as
    // 3/3 with a full bar. The target is the divisor below, so it must not be zero.
    const int count = IsReceived() ? _mission.TargetProgress : std::min(Progress(), _mission.TargetProgress);
    _progressBar->SetFill(static_cast<float>(count) / _mission.TargetProgress);
    progressText->SetText(fmt::format("{}/{}", count, _mission.TargetProgress));
    // This also sorts the popup's list again, so redrawing a claimed row can move rows.
    if (IsReceived()) SetReceived();
    return *this;
}

MissionItem& MissionItem::AddListener(std::function<void(MissionItem&)> action) {
    receiveButton->onClick.Subscribe(this, [this, action = std::move(action)] { action(*this); });
    return *this;
}

MissionItem& MissionItem::SetInteractable(bool value) {
    receiveButton->SetInteractable(value);
    return *this;
}

void MissionItem::SetReceived() {
    SetInteractable(false);
    receiveButton->node().SetActive(false);
    IUIManager::Of(*this).GetPopup<PopupDailyMissions>()->Sort();
}

void MissionItem::CheatProgress() {
    DailyMissionManager::Current().ProgressMission(_mission.Id);
    SetProperties();
}
