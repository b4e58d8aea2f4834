/*
 * Two stage counters kept as one saved record. The accessors hand out references, and a change
 * made through them is not saved until something calls SaveData.
 */
#pragma once

#include <algorithm>

#include "core/save/data_manager.h"

struct DataLevelSave {
    int currentLevel = 1;
    int highestLevel = 0;

    void Fields(Archive& archive) {
        archive.Field("currentLevel", currentLevel);
        archive.Field("highestLevel", highestLevel);
    }
};

/// A counter of stages passed. The player's level is not this but the profile's.
class DataLevel : public SaveRecord<DataLevelSave> {
public:
    DataLevelSave& LevelSave() { return DataSave; }
    int& CurrentLevelId() { return DataSave.currentLevel; }
    int& HighestLevelId() { return DataSave.highestLevel; }
    int GetCurrentLevel() const { return DataSave.currentLevel; }

    void PassLevel() {
        // This must precede the increment: passing stage 3 gives highest 3 and current 4.
        // Replaying a lower stage leaves the highest alone.
        DataSave.highestLevel = std::max(DataSave.highestLevel, DataSave.currentLevel);
        ++DataSave.currentLevel;
        SaveData();
    }

    void NewData() override {
        SaveRecord::NewData();
        SaveData();
    }
};
