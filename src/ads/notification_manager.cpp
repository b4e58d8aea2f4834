/*
 * Schedules local reminders for the days left in the month when a new month is seen. Started
 * claims the single instance and registers the channels; after a short delay, I_OnInit compares
 * the saved year and month with those of currentDate, and a later month sets off
 * ScheduleNotification. That walks dateValue from currentDate to the month's end. ScheduleDay and
 * FireTime read dateValue as it goes, so it must be set before they are called. Each reminder ends
 * in the longer SendNotification, which hands it to the platform.
 */
#include "ads/notification_manager.h"

#include "ads/support.h"
#include "engine/base/console.h"
#include "engine/base/random.h"
#include "engine/storage/preferences.h"
#include "engine/task/after.h"
#include "platform/device.h"
#include "platform/notifications.h"

using namespace engine;
using namespace std::chrono;
using platform::notifications;

namespace {

constexpr auto kAskedPreference = "noti";
constexpr auto kMonthPreference = "monthNoti";
// These keys name saved values, so respelling one would lose what is stored under it.
constexpr auto kYearPreference = "YeahNoti";
/// The texts must wait for the player's language, which is applied a frame or two after the start.
constexpr double kLanguageDelay = 0.1;

constexpr NotiDataConfig kWeekendSlots[] = {
    {NotiType::WEEKEND_11AM, 11},
    {NotiType::WEEKEND_15PM, 15},
    {NotiType::WEEKEND_19PM, 19},
    {NotiType::WEEKEND_22PM, 22},
};

// Year first, so that pairs compare by date: January 2025 is (2025, 1) and comes after (2024, 12).
std::pair<int, int> YearAndMonth(year_month_day date) {
    return {static_cast<int>(date.year()), static_cast<unsigned>(date.month())};
}

}  // namespace

void NotificationManager::Started() {
    if (!ads::Claim(instance, *this)) return;
    node().KeepAcrossScenes();
    if (!isInited) OnInitChannelNoti();
    After(this, RealSeconds(kLanguageDelay), [this] { I_OnInit(); });
}

void NotificationManager::OnInitChannelNoti() {
    std::vector<platform::Notifications::Channel> channels;
    for (const auto& each : data.dataList) channels.push_back({each.channelID, each.channelName, each.channelDes});
    notifications().Start(channels);
    isInited = true;
}

void NotificationManager::I_OnInit() {
    // Only the key's presence counts, not the 0 stored under it, so permission is asked for once.
    if (!Preferences::Has(kAskedPreference)) {
        notifications().AskPermission();
        Preferences::SetInt(kAskedPreference, 0);
    }
    monthNoti = Preferences::GetInt(kMonthPreference);
    yearNoti = Preferences::GetInt(kYearPreference);
    if (YearAndMonth(currentDate) > std::pair(yearNoti, monthNoti)) ScheduleNotification();
    if (notifications().openedTheGame()) notifications().DismissDisplayed();
}

void NotificationManager::ScheduleNotification() {
    if (!isInited) OnInitChannelNoti();
    // Without this, a second call would add to the reminders already waiting.
    notifications().CancelPending();
    const int hour = Calendar::ToLocal(Calendar::Now()).tm_hour;
    std::tie(yearNoti, monthNoti) = YearAndMonth(currentDate);
    ScheduleNotiSaveData();
    // From the 30th of January this visits the 30th and 31st and stops at the 1st of February. The
    // sum goes through sys_days, which carries over the month's end.
    for (dateValue = currentDate; dateValue.month() == currentDate.month(); dateValue = sys_days(dateValue) + days(1)) {
        // Today's past hours are left out; -1 lets every hour of a later day through.
        ScheduleDay(dateValue == currentDate ? hour : -1);
    }
}

void NotificationManager::ScheduleNotiSaveData() const {
    Preferences::SetInt(kMonthPreference, monthNoti);
    Preferences::SetInt(kYearPreference, yearNoti);
}

void NotificationManager::ScheduleDay(int afterHour) {
    if (CheckWeekend(dateValue)) {
        std::vector<NotiDataConfig> slots;
        // Strictly later, so at 15:30 on a Saturday the hour is 15 and just 19 and 22 are left.
        std::ranges::copy_if(kWeekendSlots, std::back_inserter(slots),
                             [afterHour](const NotiDataConfig& slot) { return slot.time > afterHour; });
        SetUpNotiWeekend(slots, false);
    } else if (afterHour < target9pm) {
        // With -1 both are sent, from 12 to 20 just the evening one, and from 21 on neither.
        SetUpNoti12amAnd9pm(afterHour < target12am ? NotiType::DAILY_12_AM : NotiType::NONE, NotiType::DAILY_9_PM,
                            false);
    }
}

void NotificationManager::SetUpNoti12amAnd9pm(NotiType type12, NotiType type9, bool isNexMonth) {
    if (type12 != NotiType::NONE) SendNotification(type12, FireTime(target12am, isNexMonth));
    SendNotification(type9, FireTime(target9pm, isNexMonth));
}

void NotificationManager::SetUpNotiWeekend(const std::vector<NotiDataConfig>& slots, bool isNexMonth) {
    for (const NotiDataConfig& slot : slots) SendNotification(slot.type, FireTime(slot.time, isNexMonth));
}

NotificationManager::Instant NotificationManager::FireTime(int hourTarget, bool isNexMonth) const {
    // By the wall clock, so that noon is still noon after the clocks have changed.
    std::tm local = Calendar::ToLocal(Calendar::Now());
    local.tm_mon += isNexMonth ? 1 : 0;
    // Days ahead of currentDate: on the 28th, the 31st adds 3.
    local.tm_mday += static_cast<int>((dateValue.day() - currentDate.day()).count());
    local.tm_hour = hourTarget;
    local.tm_min = local.tm_sec = 0;
    return Calendar::FromLocal(local);
}

void NotificationManager::SendNotification(NotiType type, Instant fireTime) {
    const NotificationConfig::NotiData* entry = data.FindByType(type);
    // A type with no entry in the data is passed over without a message.
    if (!entry) return;
    // One reminder that throws is logged, and the loop over the days goes on.
    try {
        SendNotification(platform::Application::kProductName, Random::Pick(contents).Resolve(), fireTime, std::nullopt,
                         entry->channelID, entry->smallIconName, entry->largeIconName);
    } catch (const std::exception& error) {
        console::Error("A notification could not be scheduled: {}", error.what());
    }
}

void NotificationManager::SendNotification(const std::string& title, const std::string& body, Instant deliveryTime,
                                           std::optional<int> badgeNumber, const std::string& channel,
                                           const std::string& smallIcon, const std::string& largeIcon) {
    notifications().Schedule({.title = title,
                              .body = body,
                              .group = channel.empty() ? channelId : channel,
                              .deliveryTime = deliveryTime,
                              .smallIcon = smallIcon,
                              .largeIcon = largeIcon,
                              .badgeNumber = badgeNumber});
}

year_month_day NotificationManager::Today() {
    const std::tm local = Calendar::ToLocal(Calendar::Now());
    // tm_year counts from 1900 and tm_mon from 0, so March 2025 arrives as 125 and 2.
    return year(local.tm_year + 1900) / (local.tm_mon + 1) / local.tm_mday;
}

bool NotificationManager::CheckWeekend(year_month_day date) {
    const weekday day{sys_days(date)};
    return day == Saturday || day == Sunday;
}
