// The end of a stream: it is summed up, the player is paid once, plainly or multiplied for an ad, and gains its
// experience. The way on is the level-up popup, or home.
#pragma once

#include "core/ui/view_base.h"
#include "livestream/reward/reward_mover.h"

namespace Livestream {

class CompletedPopup : public PopupBase {
public:
    // Set by the scene.
    Ref<RewardMover> _rewardMover;
    Ref<Button> _adsButton;
    Ref<Button> _rewardButton;
    Ref<Text> _adsMoneyText;
    Ref<Node> _moneyPanel;
    Ref<Node> _header;
    Ref<Text> LiveCountText;
    Ref<Text> CommentCountText;

    void OnInit(UIManager& manager) override;
    void OnShow() override;

    void Enabled() override { _rewardMover->OnItemChange.Subscribe(this, &CompletedPopup::OnItemChange); }
    void Disabled() override { _rewardMover->OnItemChange.Unsubscribe(this); }

protected:
    /// Counts up the audience of this scene's stream.
    virtual void ShowLiveCount();
    /// Four fifths of an audience have watched, and one fifth has commented.
    void CountUp(int audience);

private:
    void SetInteractButtons(bool interactable);
    void OnItemChange(Ref<Node> item);
    void OnAdsButtonClicked();
    void OnRewardButtonClicked();
    void OnRewardMoney(int amount);
    Task HandleAfterRewardMoney();

    int _rewardAdsMoney = 0;
    bool _isPaid = false;
};

}  // namespace Livestream
