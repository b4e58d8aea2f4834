// The player's plate at home. It follows the profile, and opens the popup for a new name.
#pragma once

#include <functional>

#include "framework/prelude.h"

namespace Profile {

class ProfileUI : public Component {
public:
    // Set by the scene.
    Ref<Node> avatarSelectionRect;
    Ref<Image> avatarImage;
    Ref<Text> levelText;
    Ref<Text> nameText;
    Ref<Image> experienceBar;
    Ref<Button> btnRename;
    Ref<Button> btnAvatar;
    /// By avatar id.
    std::vector<Sprite> avatarList;

    void Started() override { Init(); }

private:
    void Init();
    void OnExperiencePointObtained();
    void OnLevelUpCallback();
    void OnNameChanged();
    void OnAvatarChanged(Sprite avatar);
    void OnButtonRenameClicked();
    void OnButtonAvatarClicked();
};

/// An avatar as a button. Its node has the image and the button.
class AvatarItem : public Component {
public:
    void Init(const Sprite& sprite, int id, std::function<void(int)> onClick);
};

}  // namespace Profile
