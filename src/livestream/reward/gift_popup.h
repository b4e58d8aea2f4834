// A viewer's gift, which is worth money to a player who watches an ad. The chat waits while it is open.
#pragma once

#include "core/ui/view_base.h"
#include "livestream/restaurant/dish_data.h"

namespace Livestream {

class LivestreamScreen;

class GiftPopup : public PopupBase {
public:
    // Set by the scene.
    Ref<Node> _title;
    Ref<Image> _avatarImage;
    Ref<Image> _foodIconImage;
    Ref<Image> _foodImage;
    Ref<Node> _rewardRectTransform;
    /// A plain integer: what it says is what is paid.
    Ref<Text> _rewardText;
    Ref<Button> _receiveButton;
    Ref<Button> _closeButton;
    Ref<Node> _closeTextGo;
    const DishOnConveyorSO* _giftData = nullptr;
    Ref<Node> _glowEffect;

    void OnInit(UIManager& manager) override;
    void OnShow() override { _unwrapping = Unwrap(); }
    void OnHide() override;

private:
    LivestreamScreen& screen() const;
    Task Unwrap();
    void SetUp();
    void SetCloseShown(bool shown);
    void ReturnToStream();
    void Claim();
    void OnButtonCloseClicked();
    void OnButtonReceiveClicked();

    Task _unwrapping;
    bool _isClaimed = false;
};

}  // namespace Livestream
