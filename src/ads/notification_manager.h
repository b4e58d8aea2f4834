#pragma once

#include <chrono>
#include <optional>

#include "ads/notification_config.h"
#include "engine/base/time.h"
#include "engine/locale/localized_string.h"
#include "engine/scene/component.h"

/// At the first launch of a month, schedules reminders for the rest of it: two on a weekday, four on a weekend's.
class NotificationManager : public engine::Component {
public:
    using Instant = engine::Calendar::Instant;

    static inline engine::Ref<NotificationManager> instance;

    // Set by the scene.
    NotificationConfig data;
    /// Each reminder says one of these.
    std::vector<engine::LocalizedString> contents;

    /// Replaces whatever is pending by the rest of this month's reminders.
    void ScheduleNotification();
    void SendNotification(NotiType type, Instant fireTime);
    void SendNotification(const std::string& title, const std::string& body, Instant deliveryTime,
                          std::optional<int> badgeNumber, const std::string& channel, const std::string& smallIcon,
                          const std::string& largeIcon);

    void Started() override;

private:
    static std::chrono::year_month_day Today();
    static bool CheckWeekend(std::chrono::year_month_day date);

    void OnInitChannelNoti();
    void I_OnInit();
    void ScheduleNotiSaveData() const;
    /// The slots of `dateValue` that come after this hour.
    void ScheduleDay(int afterHour);
    void SetUpNoti12amAnd9pm(NotiType type12, NotiType type9, bool isNexMonth);
    void SetUpNotiWeekend(const std::vector<NotiDataConfig>& slots, bool isNexMonth);
    Instant FireTime(int hourTarget, bool isNexMonth) const;

    bool isInited = false;
    std::string channelId = "default_channel";
    /// Of the last schedule.
    int monthNoti = 0;
    int yearNoti = 0;
    int target12am = 12;
    int target9pm = 21;
    /// When the manager was made.
    std::chrono::year_month_day currentDate = Today();
    /// The day that is being scheduled.
    std::chrono::year_month_day dateValue = currentDate;
};
