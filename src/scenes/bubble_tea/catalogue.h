#pragma once

#include "cooking/catalogue/item_asset.h"

namespace scenes {

/// One list for each step, from assets/data/bubble_tea.json.
std::shared_ptr<BubbleTeaGame::BubbleTeaAsset> ReadBubbleTeaCatalogue();

}  // namespace scenes
