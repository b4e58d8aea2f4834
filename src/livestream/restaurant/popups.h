// The two ways in which a visit to the restaurant can end.
#pragma once

#include "livestream/restaurant/restaurant_manager.h"
#include "livestream/reward/completed_popup.h"

namespace Restaurant {

/// The order is too dear. It offers the two ways of earning money.
class PopupEnoughMoney : public PopupBase {
public:
    // Set by the scene.
    Ref<Button> _btnClose;
    Ref<Button> _btnLive;
    Ref<Button> _btnJob;

    void OnInit(UIManager& manager) override;

private:
    void OnBtnCloseClicked();
    void OnBtnLiveClicked();
    void OnBtnJobClicked();
};

/// A meal is rewarded as a stream is, with an audience drawn by chance.
class PopupCompleted : public Livestream::CompletedPopup {
public:
    // Set by the scene.
    Ref<PopupHeader> _popupHeader;

    void OnShow() override;

private:
    void ShowLiveCount() override;
};

}  // namespace Restaurant
