// The streamer's name, avatar and level, and the rule that turns finished streams into levels.
#pragma once

#include "core/save/archive.h"
#include "framework/prelude.h"

namespace Profile {

struct UserProfile {
    std::string Name = "You";
    int Level = 1;
    /// Towards the next level.
    float ExperiencePoint = 0;
    int AvatarId = 0;

    void Fields(Archive& archive);
};

class ProfileManager : public Component {
public:
    static constexpr auto SAVE = "profile_data";

    UserProfile User;

    Event<> OnExperiencePointObtained;
    Event<> OnNameChanged;
    Event<Sprite> OnAvatarChanged;
    Event<> OnLevelUp;

    /// The one in the global registry.
    static ProfileManager& Current();

    void Load();
    void Save() const;

    void SetName(const std::string& name);
    void SetAvatar(int avatarId, const Sprite& picture);

    int GetRequirementExperiencePoint() const;
    /// From 0 to 1: how far the experience has come towards the next level.
    float GetLevelProgress() const { return User.ExperiencePoint / GetRequirementExperiencePoint(); }
    static float GetExpMultiplierForLevel(int level);
    /// Adds one finished stream's experience, and answers whether that made a level.
    bool ObtainExperiencePoint();
    /// Does not save.
    void LevelUp();
    void LevelUpDirectly();

    void Created() override;
};

}  // namespace Profile

using Profile::ProfileManager;
