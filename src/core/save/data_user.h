// The player's money, switches and progress flags. Every setter saves at once.
#pragma once

#include "core/save/data_manager.h"

struct DataSaveUser {
    bool IsNoAd = false;
    /// Both are the moment of the first start, as ISO 8601 local time.
    std::string StartTime;
    std::string StartTimeString;
    int LocaleId = 0;
    bool IsVibrationOn = true;
    bool IsMusicOn = true;
    bool IsSoundOn = true;
    bool CompletedTutorial = false;
    bool IsRateUs = false;
    bool IsFirstLuckWheel = true;
    int Money = 0;

    void Fields(Archive& archive);
};

class DataUser : public SaveRecord<DataSaveUser> {
public:
    /// The one that the data manager holds.
    static DataUser& Current();

    bool HasNoAd() const { return DataSave.IsNoAd; }
    int GetLocaleId() const { return DataSave.LocaleId; }
    bool HasVibration() const { return DataSave.IsVibrationOn; }
    bool HasMusic() const { return DataSave.IsMusicOn; }
    bool HasSound() const { return DataSave.IsSoundOn; }
    bool HasCompletedTutorial() const { return DataSave.CompletedTutorial; }
    bool HasRateUs() const { return DataSave.IsRateUs; }
    bool HasFirstLuckWheel() const { return DataSave.IsFirstLuckWheel; }
    int GetMoney() const { return DataSave.Money; }
    /// Whole days since the first start.
    int GetTimePlayed() const;

    void SetNoAd(bool value) { Set(DataSave.IsNoAd, value); }
    void SetLocaleId(int value) { Set(DataSave.LocaleId, value); }
    void SetVibration(bool value) { Set(DataSave.IsVibrationOn, value); }
    void SetMusic(bool value) { Set(DataSave.IsMusicOn, value); }
    void SetSound(bool value) { Set(DataSave.IsSoundOn, value); }
    void SetCompletedTutorial(bool value) { Set(DataSave.CompletedTutorial, value); }
    void SetRateUs(bool value) { Set(DataSave.IsRateUs, value); }
    void SetFirstLuckWheel(bool value) { Set(DataSave.IsFirstLuckWheel, value); }
    /// For the money manager alone. Takes the new balance, not a change.
    void UpdateMoney(int balance) { Set(DataSave.Money, balance); }

    void AddMoneyDebug();
    void SpendMoneyDebug();

    void Initiate() override;

private:
    DataSaveUser Defaults() const override;

    template <class T>
    void Set(T& field, T value) {
        field = value;
        SaveData();
    }
};
