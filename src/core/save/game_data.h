#pragma once

#include "framework/prelude.h"

/// The base of the catalogues and tuning tables that the data manager holds.
struct GameAsset {
    virtual ~GameAsset() = default;
};

class IGameData {
public:
    virtual ~IGameData() = default;
    virtual void Initiate() = 0;
    virtual void NewData() = 0;
    virtual void UpdateData() = 0;
    virtual void Delete() = 0;
    virtual void SaveData() = 0;
    virtual void LoadData() = 0;
    virtual bool HasData() const = 0;
    virtual bool HasUpdateData() const = 0;
    virtual Routine ProcessData() = 0;
    virtual const std::string& GetName() const = 0;
};

/// A save record. Most derive from `SaveRecord`, which does the saving and loading.
class GameData : public Component, public IGameData {
public:
    /// After the record has been loaded or built: the place to repair values that make no sense.
    void Initiate() override {}
    void NewData() override {}
    void UpdateData() override {}
    void Delete() override {}
    void SaveData() override {}
    void LoadData() override {}
    /// Whether anything is stored under its key.
    bool HasData() const override;
    bool HasUpdateData() const override { return false; }
    Routine ProcessData() override;
    /// Its key: the full name of its type, so renaming the class loses every player's record.
    const std::string& GetName() const override;
};
