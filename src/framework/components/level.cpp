/*
 * Swaps the level on stage for one spawned from a list of templates.
 */
#include "framework/components/level.h"

#include <stdexcept>

#include "core/pool/pool_manager.h"

const Template& LevelAsset::GetLevel(int levelIndex) const {
    if (levelIndex < 1 || levelsList.empty()) throw std::out_of_range(fmt::format("There is no level {}", levelIndex));
    // With three templates, level 4 gives index 3 % 3 = 0, the first again.
    return levelsList[(levelIndex - 1) % levelsList.size()];
}

void LevelController::OnLevelLoad(int levelId) {
    // Looked up first, so a bad number throws while the old level still stands.
    const Template& next = currentMapAsset->GetLevel(levelId);
    DestroyCurrentLevel();
    level = PoolManager::Instance().Spawn<Level>(next, node());
}

void LevelController::DestroyCurrentLevel() {
    if (level) level->node().Destroy();
    level = nullptr;
}
