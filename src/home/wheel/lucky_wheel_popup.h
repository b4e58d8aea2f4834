// One spin to an opening: the player's first is free, and every later one costs an ad. The prize is drawn before the
// wheel moves, and is the player's from then on.
#pragma once

#include "home/home_popup.h"
#include "home/wheel/lucky_wheel_node.h"

class MoneyManager;

class LuckyWheelPopup : public HomePopup {
public:
    // Set by the scene.
    float _initSpinDuration = 3;
    float _decelerationDuration = 3;
    /// By how many degrees each frame's turn grows in a second.
    float _spinSpeed = 60;
    Ref<Button> _btnClose;
    Ref<Button> _spinButton;
    Ref<Button> _spinFreeButton;
    /// Shown together with a spin button.
    Ref<Text> _textBlank;
    Ref<Image> _wheelImage;
    Ref<Node> _light;
    /// In the order of the configs.
    std::vector<Ref<LuckyWheelNode>> _nodes;

    static const LuckyWheelConfigSO& ConfigSO();

    void OnInit(UIManager& manager) override;
    void OnShow() override;
    void OnHide() override;
    void LoadConfig(const std::vector<LuckyWheelRewardConfig>& configs);

    void Tick() override;
    void AppPaused(bool paused) override;
    void AppQuit() override { PayAtOnce(); }
    void Destroyed() override { PayAtOnce(); }

private:
    Task ShowLuckyWheel();
    /// The free button or the ad's.
    Button& CheckFirstTime() const;
    void StartButtonSpinAnim(Button& button);
    void StopButtonSpinAnim();

    void OnSpinFreeButtonClick();
    void OnSpinButtonClick();
    void OnButtonCloseClicked();

    /// Answers whether it has begun. If not, nothing has changed.
    bool StartSpin();
    Routine SpinAnimation(float target, LuckyWheelRewardConfig reward);
    void PayAtOnce();
    void ReturnHome();

    Ref<MoneyManager> _money;
    float _timer = 0;
    bool _canStartLight = false;
    /// From the end of the opening turn until the spin or the hide.
    bool _isReady = false;
    /// The prize of the spin under way.
    int _unpaid = 0;
};
