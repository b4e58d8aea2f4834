#pragma once

#include <chrono>
#include <stdexcept>

namespace Framework::DateTimeExtension {

/// The same day at another time, by the same clock: a `local_time` keeps its local date and a `sys_time` its date
/// in UTC. Throws if there is no such time of day.
template <class Clock, class Duration>
auto ChangeTime(std::chrono::time_point<Clock, Duration> dateTime, int hours, int minutes, int seconds = 0,
                int milliseconds = 0) {
    const auto below = [](int value, int limit) { return value >= 0 && value < limit; };
    if (!below(hours, 24) || !below(minutes, 60) || !below(seconds, 60) || !below(milliseconds, 1000)) {
        throw std::out_of_range("There is no such time of day");
    }
    return std::chrono::floor<std::chrono::days>(dateTime) + std::chrono::hours(hours) + std::chrono::minutes(minutes) +
           std::chrono::seconds(seconds) + std::chrono::milliseconds(milliseconds);
}

}  // namespace Framework::DateTimeExtension
