/*
 * Lets the player flip music, sound and vibration, step through the languages and open the privacy
 * form. A tap on a switch goes through Flip, which writes the new state to the store chosen by
 * _isOnlyOnLocal, redraws the switches from that store and returns the state for the audio or
 * vibration manager. The language arrows wrap round the list of locales. Callbacks from
 * SubscribeCallback wait for the close button, not for a hide by another path.
 */
#include "home/settings/popup_setting.h"

#include "core/save/data_user.h"
#include "core/ui/feedback.h"
#include "core/ui/localization_manager.h"
#include "engine/locale/locales.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_manager.h"
#include "framework/vibration_manager.h"
#include "platform/consent.h"

/// The two places where a switch can be kept.
struct PopupSetting::Setting {
    const char* preference;
    // Pointers to members let IsOn and Flip serve every switch with one body.
    bool (DataUser::*has)() const;
    void (DataUser::*set)(bool);
};

const PopupSetting::Setting PopupSetting::kMusic{"IsMusicOn", &DataUser::HasMusic, &DataUser::SetMusic};
const PopupSetting::Setting PopupSetting::kSound{"IsSoundOn", &DataUser::HasSound, &DataUser::SetSound};
const PopupSetting::Setting PopupSetting::kVibrate{"IsVibrateOn", &DataUser::HasVibration, &DataUser::SetVibration};

void PopupSetting::OnInit(UIManager& manager) {
    PopupBase::OnInit(manager);
    // Flip returns whether the switch is now on, and the manager wants to know whether to mute, so
    // the value is negated here and for sound, but not for vibration.
    _music.button->onClick.Subscribe(this, [this] { AudioManager::Instance().SetMuteMusic(!Flip(kMusic)); });
    _sound.button->onClick.Subscribe(this, [this] { AudioManager::Instance().SetMuteSound(!Flip(kSound)); });
    _vibrate.button->onClick.Subscribe(
        this, [this] { Framework::VibrationManager::Instance().SetVibrationOn(Flip(kVibrate)); });
    _closeButton->onClick.Subscribe(this, &PopupSetting::OnButtonCloseClicked);
    _privacyButton->onClick.Subscribe(this, &PopupSetting::ShowPrivacyOptionsForm);
    _privacyButton->node().SetActive(platform::consent().privacyOptionsRequired());
    _languageLeftButton->onClick.Subscribe(this, &PopupSetting::PreviousLanguage);
    _languageRightButton->onClick.Subscribe(this, &PopupSetting::NextLanguage);
    _languageTitle->SetText(LocalizationManager::GetLocaleName(DataUser::Current().GetLocaleId()));
    OnHide();
    // Brings the audio into line with the store this popup reads. With _isOnlyOnLocal set that is
    // the preferences, whereas SavedMutes reads the player record.
    AudioManager::Instance().SetMuteMusic(!IsOn(kMusic));
    AudioManager::Instance().SetMuteSound(!IsOn(kSound));
}

void PopupSetting::OnShow() {
    Refresh();
    PopIn(_panel, _closeButton, {}, _moveDuration);
}

void PopupSetting::OnHide() {
    PopOut(
        _panel, _closeButton, [this] { Run(_actionHide); }, _moveDuration);
}

void PopupSetting::OnButtonCloseClicked() {
    feedback::Click();
    OnHide();
    HideSettingCallback.Raise();
    // Clearing after the raise is what limits each subscription to a single close.
    HideSettingCallback.Clear();
}

void PopupSetting::SubscribeCallback(AnyRef owner, Action callback) {
    HideSettingCallback.Subscribe(owner, std::move(callback));
}

bool PopupSetting::IsOn(const Setting& setting) const {
    // A preference that was never written reads as 1, so a local switch starts out on.
    return _isOnlyOnLocal ? Preferences::GetInt(setting.preference, 1) == 1 : (DataUser::Current().*setting.has)();
}

bool PopupSetting::Flip(const Setting& setting) {
    feedback::Tap();
    const bool on = !IsOn(setting);
    if (_isOnlyOnLocal) {
        Preferences::SetInt(setting.preference, on ? 1 : 0);
    } else {
        (DataUser::Current().*setting.set)(on);
    }
    // Must follow the write, because Refresh reads the state back from the store.
    Refresh();
    return on;
}

void PopupSetting::Refresh() {
    ShowSwitch(_music, IsOn(kMusic));
    ShowSwitch(_sound, IsOn(kSound));
    ShowSwitch(_vibrate, IsOn(kVibrate));
}

void PopupSetting::ShowSwitch(const Switch& view, bool on) const {
    view.iconImage->SetSprite(on ? view.onSprite : view.offSprite);
    view.image->SetSprite(on ? _buttonOn : _buttonOff);
}

void PopupSetting::PreviousLanguage() {
    const int index = DataUser::Current().GetLocaleId();
    // With 5 locales, index 3 goes to 2, and index 0 is replaced by 5 and goes to 4, the last.
    SelectLanguage((index > 0 ? index : std::ssize(Locales::available())) - 1);
}

void PopupSetting::NextLanguage() {
    const int index = DataUser::Current().GetLocaleId() + 1;
    // With 5 locales, index 4 gives 4 + 1 = 5, which is past the end, so it wraps to 0.
    SelectLanguage(index < std::ssize(Locales::available()) ? index : 0);
}

void PopupSetting::SelectLanguage(int index) {
    feedback::Click();
    LocalizationManager::Instance().ChangeLocale(index);
    _languageTitle->SetText(LocalizationManager::GetLocaleName(index));
}

void PopupSetting::ShowPrivacyOptionsForm() {
    // The callback captures the button's reference instead of the popup and tests it first, since
    // the form may be closed after the popup is gone.
    platform::consent().ShowPrivacyOptionsForm([button = _privacyButton](const auto& /*error*/) {
        if (button) button->SetInteractable(platform::consent().privacyOptionsRequired());
    });
}
