/*
 * Describes notifications as plain data: a list of channel and icon settings searched by type, and
 * pairs of a type with an hour.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

enum class NotiType {
    NONE,
    /// Noon, whatever the name says.
    DAILY_12_AM,
    DAILY_9_PM,
    DAILY_RW_AVAILABLE_12,
    DAILY_RW_AVAILABLE_9,
    OFFLINE_3_DAY,
    STAGE_REQUIRE_12,
    STAGE_REQUIRE_9,
    WEEKEND_11AM,
    WEEKEND_15PM,
    WEEKEND_19PM,
    WEEKEND_22PM,
};

/// The channel and the icons of each type of notification.
struct NotificationConfig {
    struct NotiData {
        std::string channelID, channelName, channelDes;
        bool canShowBadge = false;
        bool canBypassDnd = false;
        bool enableLights = false;
        bool enableVibration = false;
        std::vector<std::int64_t> virationPattern;
        int explicitID = 0;
        std::string title, content, group;
        std::string smallIconName, largeIconName;
        NotiType notiType = NotiType::NONE;
    };

    std::vector<NotiData> dataList;

    // Where a type occurs twice the first entry wins, and null means there is none. The pointer
    // reaches into dataList, so it is good only until that vector changes.
    const NotiData* FindByType(NotiType type) const {
        const auto found = std::ranges::find(dataList, type, &NotiData::notiType);
        return found == dataList.end() ? nullptr : &*found;
    }
};

/// A notification at an hour of the day.
struct NotiDataConfig {
    NotiType type;
    // The hour on the 24-hour clock, so 19 is seven in the evening.
    int time;
};

struct ScheduleNotificationProfile {
    int month;
    int year;
};
