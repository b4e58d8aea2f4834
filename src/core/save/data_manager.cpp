/*
 * Brings the records to life and routes their saves to preferences or files, as SaveType says.
 * Setup takes each record in list order through loading, then defaults or an update where needed,
 * then its own Initiate. Lookups walk the lists and compare exact types.
 */
#include "core/save/data_manager.h"

#include "engine/locale/locales.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "engine/storage/preferences.h"
#include "platform/toasts.h"

namespace {

/// A folder that cannot be made is reported at the first save, which tries again.
void MakeSaveFolder() {
    std::error_code unreadable;
    const std::filesystem::path folder = FileStore::folder();
    // With the error code passed in, a folder that cannot be examined counts as absent instead of
    // throwing.
    if (!exists(folder, unreadable) && !engine::MakeFolders(folder)) console::Log("save path : {}", folder.string());
}

}  // namespace

void DataManager::Initiate() {
    // A player who started the game from a menu sees no terminal, so the game itself says that it cannot save.
    OnWritesFailing.Unsubscribe(this);
    // The unsubscribe before this keeps a repeated setup from showing the message twice.
    OnWritesFailing.Subscribe(this, [] { platform::toasts().Show(Locales::Lookup("save.not_saved")); });
    if (SaveType == ESaveType::File) MakeSaveFolder();
    for (const Ref<GameData>& record : GameDatasList) {
        record->LoadData();
        if (!record->HasData()) {
            record->NewData();
        } else if (record->HasUpdateData()) {
            record->UpdateData();
            console::Error("{} has Update!!", record->GetName());
        }
        // Comes last, so that a record checks and repairs values that are already loaded, renewed
        // or updated.
        record->Initiate();
    }
}

void DataManager::AppPaused(bool paused) {
    if (paused) SaveAllData();
}

void DataManager::SaveAllData() {
    for (const Ref<GameData>& record : GameDatasList) record->SaveData();
}

void DataManager::LoadAllData() {
    for (const Ref<GameData>& record : GameDatasList) record->LoadData();
}

void DataManager::DeleteAllData() {
    // Whether the defaults are also stored at once is up to each record's NewData.
    for (const Ref<GameData>& record : GameDatasList) record->NewData();
}

// Only the stored data goes. The records keep their values in memory, so the next SaveAllData
// writes them out again.
void DataManager::DeleteSave() {
    if (SaveType == ESaveType::Preferences) {
        Preferences::Clear();
        return;
    }
    try {
        engine::AwaitWrites();  // Or one on its way would bring a file back.
        if (!exists(FileStore::folder())) return;
        console::Log("Folder exists. Deleting the folder...");
        remove_all(FileStore::folder());
        console::Log("Folder deleted.");
    } catch (const std::filesystem::filesystem_error& error) {
        console::Error("{}", error.what());
    }
}

const SaveStore& DataManager::store() const {
    // Both stores are built on the first call and last for the run, so the returned reference
    // stays valid.
    static const FileStore files;
    static const EncodedPreferenceStore preferences;
    if (SaveType == ESaveType::File) return files;
    return preferences;
}

Ref<GameData> DataManager::FindData(const std::type_info& type) const {
    for (const Ref<GameData>& entry : GameDatasList) {
        const GameData* record = entry.get();
        if (!record) {
            console::Error("Missing GameData: {}", FullTypeName(type));
            break;
        }
        // The dynamic type must match exactly: a record derived from the wanted class is not
        // found.
        if (typeid(*record) == type) return entry;
    }
    return nullptr;
}

const GameAsset* DataManager::FindAsset(const std::type_info& type) const {
    for (const auto& entry : AssetsList) {
        const GameAsset* asset = entry.get();
        if (!asset) {
            console::Error("Missing GameAsset: {}", FullTypeName(type));
            break;
        }
        // The exact match is what makes the static_cast in GetAsset valid.
        if (typeid(*asset) == type) return asset;
    }
    return nullptr;
}
