/*
 * Holds the profile in memory, saves it on each change and tells listeners through events. A
 * finished stream adds a share of the current level's requirement, which is the level times 1000,
 * and reaching the requirement moves the profile up one level.
 */
#include "core/progress/profile_manager.h"

#include <algorithm>

#include "core/save/save_store.h"
#include "core/services/service_locator.h"

namespace Profile {
namespace {

constexpr int kExperiencePerLevel = 1000;
/// Far beyond any player, and low enough for its experience to fit an int.
constexpr int kHighestLevel = 1'000'000;

}  // namespace

void UserProfile::Fields(Archive& archive) {
    archive.Field("Name", Name);
    archive.Field("Level", Level);
    archive.Field("ExperiencePoint", ExperiencePoint);
    archive.Field("AvatarId", AvatarId);
}

ProfileManager& ProfileManager::Current() {
    return ServiceLocator::Global().Get<ProfileManager>();
}

void ProfileManager::Created() {
    ServiceLocator::Global().Register<ProfileManager>(*this);
    Load();
}

void ProfileManager::Load() {
    if (!PreferenceStore().Load(SAVE, [this](std::string_view text) { User = Archive::Read(text, User); })) Save();
    // The level is clamped first because the experience limit is computed from it. At least 1
    // keeps GetLevelProgress from dividing by zero, and at most 1,000,000 makes the requirement
    // 1,000,000,000, which an int holds.
    User.Level = std::clamp(User.Level, 1, kHighestLevel);
    User.ExperiencePoint = std::clamp<float>(User.ExperiencePoint, 0, GetRequirementExperiencePoint());
}

void ProfileManager::Save() const {
    PreferenceStore().Write(SAVE, Archive::Write(User));
}

void ProfileManager::SetName(const std::string& name) {
    // An empty name falls back to the default one, "You".
    User.Name = name.empty() ? UserProfile().Name : name;
    Save();
    OnNameChanged.Raise();
}

void ProfileManager::SetAvatar(int avatarId, const Sprite& picture) {
    User.AvatarId = avatarId;
    Save();
    OnAvatarChanged.Raise(picture);
}

int ProfileManager::GetRequirementExperiencePoint() const {
    return User.Level * kExperiencePerLevel;
}

float ProfileManager::GetExpMultiplierForLevel(int level) {
    switch (level) {
        case 1:
        case 2: return 1;
        case 3: return 0.35f;
        case 4: return 0.2f;
        default: return 0.1f;
    }
}

bool ProfileManager::ObtainExperiencePoint() {
    const auto requirement = static_cast<float>(GetRequirementExperiencePoint());
    // At level 3 a stream gives 0.35 of 3000, or 1050, so from zero the third stream reaches 3150
    // and makes level 4. Levels 1 and 2 take one stream each.
    User.ExperiencePoint += GetExpMultiplierForLevel(User.Level) * requirement;
    if (User.ExperiencePoint >= requirement) {
        LevelUpDirectly();
        return true;
    }
    Save();
    OnExperiencePointObtained.Raise();
    return false;
}

void ProfileManager::LevelUp() {
    ++User.Level;
    // Surplus is dropped, not carried over: those 3150 points leave 0 at level 4, not 150.
    User.ExperiencePoint = 0;
    OnLevelUp.Raise();
}

void ProfileManager::LevelUpDirectly() {
    // Listeners of OnLevelUp run before the new level is saved.
    LevelUp();
    Save();
}

}  // namespace Profile
