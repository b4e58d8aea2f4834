#pragma once

#include "home/missions/mission.h"

/// One mission's row: what to do, how far it has come, and the button that claims its reward.
class MissionItem : public Component {
public:
    // Set by the scene.
    Ref<Text> descriptionText;
    Ref<Text> rewardText;
    Ref<Text> progressText;
    Ref<Image> _progressBar;
    Ref<Image> _missionIcon;
    Ref<Button> receiveButton;
    Ref<Image> _buttonReceiveImage;
    Ref<Text> _receiveText;
    /// The button's picture and lettering while the reward can be claimed.
    Sprite _receivedSprite;
    Color _receiveColor = kWhite;
    Sprite _notReceivedSprite;

    bool CanReceiveReward() const;
    bool IsReceived() const;
    int GetRewardValue() const { return _mission.Reward; }
    int MissionId() const { return _mission.Id; }

    MissionItem& Init(Mission mission);
    /// Shows the mission as it stands now.
    MissionItem& SetProperties();
    MissionItem& AddListener(std::function<void(MissionItem&)> action);
    MissionItem& SetInteractable(bool value);
    void SetReceived();
    void CheatProgress();

    void Created() override;

private:
    int Progress() const;

    Mission _mission;
    Color _defaultColor = kWhite;
};
