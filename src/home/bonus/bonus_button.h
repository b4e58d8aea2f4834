#pragma once

#include "home/hub/base_button.h"
#include "home/hub/icon_anim.h"

/// The side button of the bonus: it has a red dot while one is waiting, and is locked until the next is due.
class BonusButton : public BaseButton {
public:
    // Set by the scene.
    Ref<Node> _notiIcon;
    Ref<Node> _locked;
    Ref<Text> _txtCountdown;
    Ref<IconAnim> _iconAnim;

    void OnShow() override;
    void OnHide(float duration) override;
    /// Unlocks or locks it, wherever it has slid to.
    BonusButton& OnShow(bool isActive);
    /// It stays off while it is locked or has slid away.
    void SetInteractable(bool interactable) override;

    void SetNotiIcon(bool isActive) { _notiIcon->SetActive(isActive); }
    void SetTextCountdown(std::string_view time);

    void Started() override;

private:
    bool _isCountingDown = false;
    bool _isAway = false;
};
