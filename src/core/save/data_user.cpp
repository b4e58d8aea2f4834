/*
 * The player's settings, flags and money as one saved record, with the moment of the first start
 * kept as text. Defaults stamps that moment, Initiate replaces it if it cannot be parsed, and
 * GetTimePlayed counts days from it.
 */
#include "core/save/data_user.h"

#include <algorithm>

#include "core/money/money_manager.h"
#include "engine/base/time.h"

namespace {

constexpr int kDebugMoney = 2000;

}  // namespace

void DataSaveUser::Fields(Archive& archive) {
    archive.Field("IsNoAd", IsNoAd);
    archive.Field("StartTime", StartTime);
    archive.Field("StartTimeString", StartTimeString);
    archive.Field("LocaleId", LocaleId);
    archive.Field("IsVibrationOn", IsVibrationOn);
    archive.Field("IsMusicOn", IsMusicOn);
    archive.Field("IsSoundOn", IsSoundOn);
    archive.Field("CompletedTutorial", CompletedTutorial);
    archive.Field("IsRateUs", IsRateUs);
    archive.Field("IsFirstLuckWheel", IsFirstLuckWheel);
    archive.Field("Money", Money);
}

DataUser& DataUser::Current() {
    // The record must be in the manager's list, as the result is dereferenced unchecked.
    return *DataManager::Instance().GetData<DataUser>();
}

DataSaveUser DataUser::Defaults() const {
    // Read once, so both fields hold the same moment.
    const std::string now = Calendar::Format(Calendar::Now());
    return {.StartTime = now, .StartTimeString = now};
}

void DataUser::Initiate() {
    // A negative stored balance is raised to 0.
    DataSave.Money = std::max(DataSave.Money, 0);
    // Without a start that can be read, no item that waits for days would ever unlock.
    if (!Calendar::Parse(DataSave.StartTimeString)) DataSave.StartTimeString = Defaults().StartTimeString;
}

int DataUser::GetTimePlayed() const {
    const Calendar::Instant now = Calendar::Now();
    const auto played = now - Calendar::Parse(DataSave.StartTimeString).value_or(now);
    // Part days are cut off, so 47 hours count as 1. An unreadable start gives 0, and one more
    // than a day ahead gives a negative count.
    return static_cast<int>(std::chrono::duration_cast<std::chrono::days>(played).count());
}

void DataUser::AddMoneyDebug() {
    MoneyManager::Instance().UpdateMoney(kDebugMoney);
}

void DataUser::SpendMoneyDebug() {
    MoneyManager::Instance().UpdateMoney(-kDebugMoney);
}
