// The skeleton of a game in levels: a list of templates, and a controller that keeps one of them on stage.
#pragma once

#include <memory>
#include <vector>

#include "core/pool/pool_element.h"
#include "core/save/game_data.h"

class Level : public PoolElement {
public:
    void OnInit() {}
    void Clear() {}
};

struct LevelAsset : GameAsset {
    /// Each carries a `Level`.
    std::vector<Template> levelsList;

    /// Counts from 1, and begins again after the last. Throws if there is no such level.
    const Template& GetLevel(int levelIndex) const;
};

class LevelController : public Component {
public:
    // Set by the scene.
    std::shared_ptr<const LevelAsset> currentMapAsset;

    Ref<Level> level;

    void OnLevelLoad(int levelId);
    void OnLevelStart() {}
    void DestroyCurrentLevel();
};
