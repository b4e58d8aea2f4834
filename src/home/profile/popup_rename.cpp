/*
 * Takes a new name from the text field and hands it to the profile. Confirm and close both end in
 * OnHide, but only confirm sets the name.
 */
#include "home/profile/popup_rename.h"

#include "core/progress/profile_manager.h"
#include "core/ui/feedback.h"

namespace Profile {

void PopupRename::OnInit(UIManager& manager) {
    PopupBase::OnInit(manager);
    _closeButton->onClick.Subscribe(this, &PopupRename::OnButtonCloseClicked);
    confirmButton->onClick.Subscribe(this, &PopupRename::OnConfirmClick);
    OnHide();
}

void PopupRename::OnShow() {
    // Read again at each showing, so a level gained since then counts: 4 keeps confirm off, 5
    // turns it on.
    confirmButton->SetInteractable(ProfileManager::Current().User.Level >= kRenameLevel);
    PopIn(_panel, _closeButton);
}

void PopupRename::OnConfirmClick() {
    feedback::Tap();
    ProfileManager::Current().SetName(inputField->text());
    OnHide();
}

void PopupRename::OnButtonCloseClicked() {
    feedback::Click();
    OnHide();
}

}  // namespace Profile
