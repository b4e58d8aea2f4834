// The viewer's order on a card. At home it presents a new one; in a kitchen it shows how far the order has come,
// and comes up by itself to pay for it.
#pragma once

#include "core/ui/view_base.h"

namespace Games {

/// Shows one item of the order.
struct FoodContent {
    Ref<Image> Icon;
    Ref<Text> Name;
    /// The tick.
    Ref<Image> Status;
};

class PopupMission : public PopupBase {
public:
    static inline Event<> OnPopupClosed;

    // Set by the scene. The title is not a part of the panel: it comes in first.
    Ref<Button> _btnClose;
    Ref<Node> _title;
    Ref<Text> _titleName;
    Ref<Node> _panel;
    Ref<Image> _foodIconImage;
    Ref<Text> _foodNameText;
    Ref<Node> _money;
    Ref<Node> _completedIcon;
    std::vector<FoodContent> _foodContents;

    void OnInit(UIManager& manager) override;
    void OnShow() override;
    void OnHide() override { PopOut(_panel, _btnClose); }

    /// Draws a new order and brings it in. `onDoneCallback` runs as the card appears.
    Task Delivery(Action onDoneCallback);

    PopupMission& SetActiveBtnClose(bool isActive);
    PopupMission& SetInteractableBtnClose(bool isInteractable);

    void Enabled() override;
    void Disabled() override;

private:
    void SetupTitleText();
    void UpdateStatus();
    void SetStamped(bool isStamped);
    void ShowCompletedText();
    Task OnCompletedCallback();
    void OnButtonCloseClicked();
};

}  // namespace Games

using Games::PopupMission;
