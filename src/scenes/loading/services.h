// What lives for the whole run. The loading scene builds it, once.
#pragma once

#include "core/save/data_manager.h"

namespace scenes {

void BuildServices(Node& root, ESaveType saveType = ESaveType::Preferences);

// Its larger pieces.
void BuildData(Node& services, ESaveType saveType);
void BuildGameSession(Node& services);
void BuildSceneLoader(Node& services);

}  // namespace scenes
