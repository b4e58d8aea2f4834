/*
 * Lays out the avatar, name, level and experience bar around one origin and returns references to
 * them. The name and the bar are read from the current profile once, while the avatar and the
 * level are left for the owner to fill.
 */
#include "scenes/common/profile_plate.h"

#include "core/progress/profile_manager.h"
#include "scenes/widgets/widgets.h"

namespace scenes {

ProfilePlate AddProfilePlate(Node& screen, std::string name) {
    const ProfileManager& profile = ProfileManager::Current();
    Node& root = widgets::Group(screen, std::move(name), {.at = {-435, 850}});
    // Its middle is half its width to the right, so it starts at the avatar's centre and runs to
    // 370. The avatar is 152 wide and is added later, so it covers the first 76.
    widgets::Picture(root, "plate", {.sprite = "ui/pill_cream", .at = {185, -4}, .size = {370, 108}});
    return {
        .root = root,
        .avatarImage = widgets::Picture(root, "avatarImage", {.size = {152, 152}}),
        .nameText = widgets::Label(root, "nameText",
                                   {.text = widgets::Plain(profile.User.Name),
                                    .at = {166, 14},
                                    .size = {164, 48},
                                    .font = 36,
                                    .align = Align::Start,
                                    .wrap = false}),
        .levelText = widgets::Label(root, "levelText",
                                    {.at = {294, 13},
                                     .size = {96, 48},
                                     .font = 32,
                                     .color = widgets::kBerry,
                                     .align = Align::End,
                                     .wrap = false}),
        .experienceBar = widgets::Bar(root, "experienceBar",
                                      {.fill = profile.GetLevelProgress(), .at = {213, -25}, .size = {258, 22}}),
    };
}

}  // namespace scenes
