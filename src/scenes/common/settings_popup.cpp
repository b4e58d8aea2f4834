/*
 * Builds the settings dialog as a column of rows: three switches, the language chooser and the
 * privacy button. Each helper makes a row and passes the widgets that the popup works with into
 * its fields. The strings given to the switches serve at once as node names, text keys and sprite
 * names.
 */
#include "scenes/common/settings_popup.h"

#include "platform/consent.h"

namespace scenes {
namespace {

constexpr Vec2 kRowSize{720, 150};

/// A picture and a name, with room on the right for what changes the setting.
Node& AddRow(Node& rows, const std::string& name, const widgets::Art& icon) {
    Node& row = widgets::Picture(rows, name + "Row", {.sprite = "ui/panel", .size = kRowSize}).node();
    widgets::Picture(row, name + "IconImage", {.sprite = icon, .at = {-280, 6}, .size = {104, 104}});
    return row;
}

// For "music" with "ui/music" this makes `musicRow` and `musicButton`, reads the text
// `settings.music`, and uses `ui/music_off` as the picture for off. A new switch needs all of
// these to exist.
PopupSetting::Switch AddSwitch(Node& rows, const std::string& name, const std::string& icon) {
    Node& row = AddRow(rows, name, icon);
    widgets::Label(row, "label",
                   {.text = "settings." + name, .at = {-40, 6}, .size = {330, 90}, .font = 52, .align = Align::Start});
    Button& button = widgets::Toggle(row, name + "Button", {.at = {240, 6}});
    return {.button = button,
            .iconImage = row.Find(name + "IconImage").Get<Image>(),
            .image = widgets::BackgroundOf(button.node(), name + "Image"),
            .onSprite = Sprite(icon),
            .offSprite = Sprite(icon + "_off")};
}

void AddLanguage(PopupSetting& settings, Node& rows) {
    Node& row = AddRow(rows, "language", "ui/globe");
    settings._languageLeftButton =
        widgets::RoundButton(row, "languageLeftButton", {.sprite = "ui/arrow_left", .at = {-160, 6}});
    settings._languageTitle = widgets::Label(row, "languageTitle", {.at = {70, 6}, .size = {340, 90}, .font = 56});
    settings._languageRightButton =
        widgets::RoundButton(row, "languageRightButton", {.sprite = "ui/arrow_right", .at = {300, 6}});
}

}  // namespace

PopupSetting& AddSettingsPopup(Interface& ui) {
    // The extra 140 make room for the privacy button, which takes 120 and a spacing of 18. The
    // button itself is added in both cases.
    const float height = platform::consent().privacyOptionsRequired() ? 1080 : 940;
    auto [settings, panel, close, title] =
        ui.AddDialog<PopupSetting>("PopupSetting", {.title = "settings.title", .at = {0, 20}, .size = {900, height}});
    settings._panel = panel;
    settings._closeButton = close;
    settings._buttonOn = widgets::ToggleFace(true);
    settings._buttonOff = widgets::ToggleFace(false);

    // The column stacks its children, so the order of the calls below is the order on the card.
    Node& rows = widgets::Column(panel, "rows", {.at = {0, -36}, .spacing = 18});
    settings._music = AddSwitch(rows, "music", "ui/music");
    settings._sound = AddSwitch(rows, "sound", "ui/sound");
    settings._vibrate = AddSwitch(rows, "vibrate", "ui/vibration");
    AddLanguage(settings, rows);
    settings._privacyButton = widgets::Action(
        rows, "privacyButton",
        {.label = "settings.privacy", .icon = "ui/shield", .size = {620, 120}, .hue = widgets::Hue::Sky});
    return settings;
}

}  // namespace scenes
