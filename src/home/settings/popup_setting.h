// The switches for music, sound and vibration, the language, and the way to the privacy options.
#pragma once

#include "home/home_popup.h"

class PopupSetting : public HomePopup {
public:
    /// One switch, and how it looks.
    struct Switch {
        Ref<Button> button;
        Ref<Image> iconImage;
        Ref<Image> image;
        Sprite onSprite;
        Sprite offSprite;
    };

    // Set by the scene.
    /// Whether the switches are kept in preferences of their own, not in the player record.
    bool _isOnlyOnLocal = false;
    Switch _music;
    Switch _sound;
    Switch _vibrate;
    Sprite _buttonOn;
    Sprite _buttonOff;
    Ref<Button> _closeButton;
    Ref<Button> _languageLeftButton;
    Ref<Button> _languageRightButton;
    Ref<Text> _languageTitle;
    Ref<Button> _privacyButton;
    Ref<Node> _panel;
    float _moveDuration = GameConfig::DefaultDuration;

    void OnInit(UIManager& manager) override;
    void OnShow() override;
    void OnHide() override;

    /// Runs once, when the close button is next pressed.
    void SubscribeCallback(AnyRef owner, Action callback);
    void Refresh();
    void PreviousLanguage();
    void NextLanguage();
    void ShowPrivacyOptionsForm();

private:
    struct Setting;

    bool IsOn(const Setting& setting) const;
    /// Answers whether it is on now.
    bool Flip(const Setting& setting);
    void ShowSwitch(const Switch& view, bool on) const;
    void SelectLanguage(int index);
    void OnButtonCloseClicked();

    static const Setting kMusic;
    static const Setting kSound;
    static const Setting kVibrate;

    Event<> HideSettingCallback;
};
