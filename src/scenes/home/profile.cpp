// The player's plate, and the popup that renames her.
#include "home/profile/popup_rename.h"
#include "home/profile/profile_ui.h"
#include "scenes/common/profile_plate.h"
#include "scenes/home/home_parts.h"

namespace scenes {
namespace {

/// Shows who else there is, and where to meet them.
Node& BuildAvatarCard(Node& plate, const std::vector<Sprite>& avatars) {
    Node& card =
        widgets::Picture(plate, "avatarSelectionRect", {.sprite = "ui/panel", .at = {205, -178}, .size = {560, 196}})
            .node();
    Node& row = widgets::Row(card, "avatars", {.at = {0, 30}, .spacing = 18});
    // Each avatar takes 104 px with gaps of 18 between, so four need 470 of the card's 560.
    for (const Sprite& avatar : avatars) widgets::Picture(row, "avatar", {.sprite = avatar, .size = {104, 104}});
    widgets::Label(card, "hint", {.text = "home.avatar_hint", .at = {0, -48}, .size = {510, 46}, .font = 32});
    return card.SetActive(false);
}

}  // namespace

// The plate brings the picture, the texts and the bar; this adds two buttons and the avatar card,
// and gives them all to ProfileUI. The decor catalogue must be in place first, since the avatars
// are the icons of its character category.
void BuildProfile(Node& screen) {
    const ProfilePlate plate = AddProfilePlate(screen, "ProfileUI");
    auto& profile = plate.root.Add<Profile::ProfileUI>();
    profile.avatarImage = plate.avatarImage;
    profile.levelText = plate.levelText;
    profile.nameText = plate.nameText;
    profile.experienceBar = plate.experienceBar;
    profile.btnRename = widgets::Pressable(plate.root, "btnRename", {.at = {235, -4}, .size = {310, 110}});
    widgets::Picture(*profile.btnRename->face(), "pencil", {.sprite = "ui/pencil", .at = {132, -42}, .size = {58, 58}});
    profile.btnAvatar = widgets::Pressable(plate.root, "btnAvatar", {.size = {150, 150}});
    // The picture moves from the plate into the button's face, so it follows whatever the face
    // does when pressed.
    plate.avatarImage.node().SetParent(*profile.btnAvatar->face());

    const auto& streamers = Decor::DecorAsset::Current().GetCategoryAssetByIndex(Decor::kCharacterCategory);
    for (const Decor::OptionData& streamer : streamers.OptionDatas) profile.avatarList.push_back(streamer.Icon);
    // The card makes its pictures from avatarList at once, so the list must be full by now; an
    // avatar added later would get no picture.
    profile.avatarSelectionRect = BuildAvatarCard(plate.root, profile.avatarList);
}

// The dialog supplies the panel and the close button. The rest is stacked inside it, from the
// pencil at 205 down to the confirm button at -230.
void AddRenamePopup(Interface& ui) {
    using Profile::PopupRename;
    auto [popup, panel, close, title] =
        ui.AddDialog<PopupRename>("PopupRename", {.title = "home.rename", .at = {0, 100}, .size = {860, 760}});
    popup._panel = panel;
    popup._closeButton = close;
    widgets::Picture(panel, "pencil", {.sprite = "ui/pencil", .at = {0, 205}, .size = {130, 130}});
    popup.inputField =
        widgets::Field(panel, "inputField", {.placeholder = "home.name_prompt", .at = {0, 45}, .size = {700, 130}});
    // The level in the text comes from PopupRename's own constant, so the rule that players read
    // changes along with it.
    widgets::Label(panel, "rule",
                   {.text = LocalizedString("home.rename_rule", PopupRename::kRenameLevel),
                    .at = {0, -80},
                    .size = {740, 60},
                    .font = 38,
                    .color = widgets::kMocha});
    popup.confirmButton = widgets::Action(panel, "confirmButton", {.label = "common.ok", .at = {0, -230}});
}

}  // namespace scenes
