// Holds the save records and the catalogues, each under its exact type. It loads every record when it is set up,
// and saves them all when the game pauses or quits; in between, a record saves itself whenever it changes.
#pragma once

#include <memory>
#include <optional>

#include "core/save/archive.h"
#include "core/save/game_data.h"
#include "core/save/save_store.h"
#include "core/services/mono_singleton.h"

enum class ESaveType { Preferences, File };

struct IDataManager {};

class DataManager : public MonoSingleton<DataManager>, public IDataManager {
public:
    // Set by the scene.
    ESaveType SaveType = ESaveType::Preferences;
    std::vector<std::shared_ptr<const GameAsset>> AssetsList;
    std::vector<Ref<GameData>> GameDatasList;

    template <class T>
    Ref<T> GetData() const {
        return FindData(typeid(T)).template As<T>();
    }

    /// Null if there is none. An asset lasts for the whole run.
    template <class T>
    const T* GetAsset() const {
        return static_cast<const T*>(FindAsset(typeid(T)));
    }

    template <class Save>
    void SaveData(const std::string& key, const Save& save) const {
        store().Write(key, Archive::Write(save));
    }

    /// Nothing if nothing is stored, or if what was stored is damaged and has been kept aside.
    template <class Save>
    std::optional<Save> LoadData(const std::string& key, const Save& defaults) const {
        std::optional<Save> save;
        store().Load(key, [&](std::string_view text) { save = Archive::Read(text, defaults); });
        return save;
    }

    bool HasData(const std::string& key) const { return store().Has(key); }

    void SaveAllData();
    void LoadAllData();
    /// Gives every record its defaults.
    void DeleteAllData();
    /// In preference mode this clears every preference, not only the records.
    void DeleteSave();

    void Initiate() override;
    void AppPaused(bool paused) override;
    void AppQuit() override { SaveAllData(); }

private:
    const SaveStore& store() const;
    Ref<GameData> FindData(const std::type_info& type) const;
    const GameAsset* FindAsset(const std::type_info& type) const;
};

/// A record that is one save object, which names its stored fields in `Fields(Archive&)`.
template <class Save>
class SaveRecord : public GameData {
public:
    Save DataSave;

    void NewData() override { DataSave = Defaults(); }
    void SaveData() override { DataManager::Instance().SaveData(GetName(), DataSave); }
    void LoadData() override {
        DataSave = DataManager::Instance().LoadData(GetName(), Defaults()).value_or(Defaults());
    }

protected:
    /// A new player's values, and those of the fields that a stored record lacks.
    virtual Save Defaults() const { return {}; }
};
