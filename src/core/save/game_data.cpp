/*
 * Supplies what save records share, with the key taken from the object's dynamic type, not
 * `GameData`.
 */
#include "core/save/game_data.h"

#include "core/save/data_manager.h"

bool GameData::HasData() const {
    return DataManager::Instance().HasData(GetName());
}

Routine GameData::ProcessData() {
    co_await NextFrame();
}

const std::string& GameData::GetName() const {
    return FullTypeName(typeid(*this));
}
