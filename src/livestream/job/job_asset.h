// What the job's customers order. A viewer's order takes its dish's picture from here too.
#pragma once

#include <string>
#include <vector>

#include "core/save/game_data.h"

namespace JobGame {

struct JobItemData {
    int ID = 0;
    Sprite AnswerImage;
};

struct JobItemDataType {
    std::string Name;
    std::vector<JobItemData> ItemDatas;
};

struct JobAsset : GameAsset {
    /// Bubble tea, burger and pizza, in that order.
    std::vector<JobItemDataType> ItemDataTypes;
};

}  // namespace JobGame

using JobGame::JobAsset;
