/*
 * Fills the plate from the profile once, then keeps it current through the profile's events. The
 * handlers for level, name and experience read the profile afresh, so Init can call them directly
 * for the first fill; the avatar's handler is given its sprite instead.
 */
#include "home/profile/profile_ui.h"

#include <fmt/core.h>

#include "core/progress/profile_manager.h"
#include "core/ui/feedback.h"
#include "core/ui/ui_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/profile/popup_rename.h"

namespace Profile {

void ProfileUI::Init() {
    ProfileManager& profile = ProfileManager::Current();
    const int avatarId = profile.User.AvatarId;
    // An id outside the list falls back to the first avatar: with three avatars, both -1 and 3
    // give index 0. The list needs at least one entry, because `at(0)` throws on an empty one.
    OnAvatarChanged(avatarList.at(avatarId >= 0 && avatarId < std::ssize(avatarList) ? avatarId : 0));
    OnLevelUpCallback();
    OnNameChanged();
    OnExperiencePointObtained();

    btnRename->onClick.Subscribe(this, &ProfileUI::OnButtonRenameClicked);
    btnAvatar->onClick.Subscribe(this, &ProfileUI::OnButtonAvatarClicked);
    profile.OnExperiencePointObtained.Subscribe(this, &ProfileUI::OnExperiencePointObtained);
    profile.OnLevelUp.Subscribe(this, &ProfileUI::OnLevelUpCallback);
    profile.OnNameChanged.Subscribe(this, &ProfileUI::OnNameChanged);
    profile.OnAvatarChanged.Subscribe(this, &ProfileUI::OnAvatarChanged);
}

void ProfileUI::OnExperiencePointObtained() {
    experienceBar->SetFill(ProfileManager::Current().GetLevelProgress());
}

void ProfileUI::OnLevelUpCallback() {
    levelText->SetText(fmt::format("Lv.{0}", ProfileManager::Current().User.Level));
}

void ProfileUI::OnNameChanged() {
    nameText->SetText(ProfileManager::Current().User.Name);
}

void ProfileUI::OnAvatarChanged(Sprite avatar) {
    avatarImage->SetSprite(std::move(avatar));
}

void ProfileUI::OnButtonRenameClicked() {
    feedback::Click();
    IUIManager::Of(*this).ShowPopup<PopupRename>();
}

void ProfileUI::OnButtonAvatarClicked() {
    feedback::Click();
    // The same button opens and closes the selection, by turning its present state around.
    avatarSelectionRect->SetActive(!avatarSelectionRect->activeSelf());
}

void AvatarItem::Init(const Sprite& sprite, int id, std::function<void(int)> onClick) {
    node().Get<Image>()->SetSprite(sprite);
    // The id is captured by value, so each button reports its own avatar when pressed.
    node().Get<Button>()->onClick.Subscribe(this, [id, onClick = std::move(onClick)] { onClick(id); });
}

}  // namespace Profile
