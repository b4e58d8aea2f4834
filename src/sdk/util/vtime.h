// The engine's calendar in the forms that the SDK stores and sends. Safe from any thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "engine/base/time.h"

namespace sdk {

/// A day of the calendar.
using Date = std::chrono::sys_days;

struct DateTime {
    engine::Calendar::Instant instant;
    /// Written in UTC rather than in local time.
    bool utc = false;

    static DateTime Now() { return {engine::Calendar::Now()}; }
    static DateTime UtcNow() { return {engine::Calendar::Now(), true}; }

    Date LocalDate() const;
};

struct VTime {
    static std::int64_t CurrentTimeMillis();
    static std::int64_t CurrentTimeSec();
    /// "2027-03-10".
    static std::string DateToString(Date date);
};

}  // namespace sdk
