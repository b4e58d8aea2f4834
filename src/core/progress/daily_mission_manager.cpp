/*
 * Keeps the progress counts and the completed ids in one object and writes it out whole after each
 * change. Created registers the manager globally and then loads, and a load that answers false is
 * followed by a save of the current values.
 */
#include "core/progress/daily_mission_manager.h"

#include <algorithm>

#include "core/save/save_store.h"
#include "core/services/service_locator.h"
#include "framework/count.h"

namespace DailyMission {

bool UserMissionData::IsMissionCompleted(int id) const {
    return std::ranges::find(CompletedMissions, id) != CompletedMissions.end();
}

int UserMissionData::GetProgressOfMission(int id) const {
    const auto progress = InprogressMission.find(id);
    // An unknown mission counts as 0, and so does a negative stored count: from -3, progress
    // starts again at 0.
    return progress == InprogressMission.end() ? 0 : std::max(progress->second, 0);
}

void UserMissionData::Fields(Archive& archive) {
    archive.Field("CompletedMissions", CompletedMissions);
    archive.Field("InprogressMission", InprogressMission);
}

DailyMissionManager& DailyMissionManager::Current() {
    return ServiceLocator::Global().Get<DailyMissionManager>();
}

void DailyMissionManager::Created() {
    ServiceLocator::Global().Register<DailyMissionManager>(*this);
    Load();
}

void DailyMissionManager::Load() {
    if (!PreferenceStore().Load(SAVE, [this](std::string_view text) { User = Archive::Read(text, User); })) Save();
}

void DailyMissionManager::Save() const {
    PreferenceStore().Write(SAVE, Archive::Write(User));
}

void DailyMissionManager::ProgressMission(int id, int amount) {
    // Completing a mission erased its count, and this check keeps a late report from creating it
    // again.
    if (User.IsMissionCompleted(id)) return;
    User.InprogressMission[id] = Framework::AddToCount(User.GetProgressOfMission(id), amount);
    Save();
}

void DailyMissionManager::CompleteMission(int id) {
    // A second completion changes nothing, so this method lists an id once.
    if (User.IsMissionCompleted(id)) return;
    User.InprogressMission.erase(id);
    User.CompletedMissions.push_back(id);
    Save();
}

}  // namespace DailyMission
