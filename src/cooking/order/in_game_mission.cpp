/*
 * Draws the viewer's order and ticks it off as the kitchens report their picks. Setup chooses a
 * game and fills one slot for each of its first three steps; CheckMission marks a matching slot
 * and raises OnDoneAMission, then OnCompleted once no slot is open. The chosen index is used for
 * both the job's dishes and the catalogues listed in Created, so the two must keep the same order.
 */
#include "cooking/order/in_game_mission.h"

#include <algorithm>

#include "core/progress/profile_manager.h"
#include "core/save/data_manager.h"
#include "core/services/service_locator.h"
#include "engine/base/random.h"
#include "livestream/job/job_asset.h"

namespace {

/// Every list opens with this many free rows.
constexpr int kFreeRows = 3;

}  // namespace

InGameMission& InGameMission::Current() {
    return ServiceLocator::Global().Get<InGameMission>();
}

void InGameMission::Created() {
    ServiceLocator::Global().Register<InGameMission>(*this);
    const DataManager& data = DataManager::Instance();
    _missionGameAssets = {data.GetAsset<BubbleTeaAsset>(), data.GetAsset<BurgerGame::BurgerAsset>()};
}

bool InGameMission::IsCompleted() const {
    return std::ranges::all_of(_foodInfos, &FoodInfo::IsDone);
}

void InGameMission::Setup() {
    const auto& dishes = DataManager::Instance().GetAsset<JobAsset>()->ItemDataTypes;
    // The last dish is the pizza, whose steps report no picks. The first run has only the bubble tea.
    const bool isFirstRun = ProfileManager::Current().User.Level < 2;
    // The upper bound is excluded, so three dishes give 0 or 1.
    _currentMissionGameIndex = isFirstRun ? 0 : Random::Int(0, static_cast<int>(dishes.size()) - 1);
    _foodIcon = dishes.at(_currentMissionGameIndex).ItemDatas.at(0).AnswerImage;

    const BubbleTeaAsset& game = *_missionGameAssets.at(_currentMissionGameIndex);
    for (std::size_t step = 0; step < _foodInfos.size(); ++step) {
        const ItemAsset& list = game.GetItemAsset(static_cast<int>(step));
        const BaseItemData& row = list.GetDataByIndex(Random::Int(0, kFreeRows));
        // Replacing the whole slot also clears the tick of the last order.
        _foodInfos[step] = {.ID = row.ID, .Icon = row.Icon, .Name = list.Name};
    }
}

void InGameMission::CheckMission(const BubbleTeaAsset& gameAsset, int id) {
    // A finished order takes no more picks, so OnCompleted, which pays the reward, is not raised
    // for it again.
    if (IsCompleted() || &gameAsset != _missionGameAssets.at(_currentMissionGameIndex)) return;
    const auto item = std::ranges::find(_foodInfos, id, &FoodInfo::ID);
    if (item == _foodInfos.end()) return;
    // Set before the event, because ButtonMission asks IsCompleted while handling it.
    item->IsDone = true;
    OnDoneAMission.Raise();
    CheckCompleted();
}

void InGameMission::CheckCompleted() const {
    if (IsCompleted()) OnCompleted.Raise();
}
