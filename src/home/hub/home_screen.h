// The hub between runs: the three games in the footer, and the side buttons that open everything else.
#pragma once

#include <array>

#include "core/ui/tutorial_controller.h"
#include "core/ui/view_base.h"
#include "home/hub/base_button.h"

namespace Decor {
class DecorPanel;
}

class HomeScreen : public ScreenBase {
public:
    static constexpr int kJobLevel = 2;
    static constexpr int kRestaurantLevel = 3;

    // Set by the scene.
    Ref<Button> _settingButton;
    Ref<BaseButton> _bonusButton;
    Ref<BaseButton> _dailyButton;
    Ref<BaseButton> _decorButton;
    Ref<BaseButton> _luckyWheelButton;
    Ref<Node> _footer;
    Ref<Node> _jobLock;
    Ref<Node> _restaurantLock;
    Ref<Button> _liveButton;
    Ref<Button> _jobButton;
    Ref<Button> _restaurantButton;
    Ref<Decor::DecorPanel> _decorPanel;
    Ref<TutorialController> _tutorialController;

    Decor::DecorPanel& DecorPanel() const { return *_decorPanel; }

    void OnInit(UIManager& manager) override;
    /// Starts the music and the live button's pulse afresh.
    void OnShow() override;

    /// The side buttons and the footer.
    void OnShowButtons();
    /// The side buttons alone.
    void OnHideButtons(float duration);
    void SetActiveFooter(bool isActive) { _footer->SetActive(isActive); }
    void ShowPrepare();

    void UnlockJob(bool isUnlock) { _jobLock->SetActive(!isUnlock); }
    void UnlockRestaurant(bool isUnlock) { _restaurantLock->SetActive(!isUnlock); }
    /// If the player's level falls short, a toast says so.
    bool CheckUnlockMode(int levelToUnlock);

    void Started() override;

private:
    std::array<Ref<BaseButton>, 4> sideButtons() const;
    void AddListeners();
    void HandleShowButtons();
    void ShowHandTutorial();
    void HandleShowRateUs();

    void OnButtonSettingClicked();
    void OnButtonBonusClicked();
    void OnButtonDailyClicked();
    void OnButtonDecorClicked();
    void OnButtonLuckyClicked();
    void OnButtonLiveClicked();
    void OnButtonJobClicked();
    void OnButtonRestaurantClicked();

    /// The native ad makes way for the popup until that hides.
    template <class Popup>
    void ShowOverNativeAd();
    void SetActiveNativeAd(bool isActive);
    /// What the start of each of the three games does to this screen.
    void StopInviting();
};
