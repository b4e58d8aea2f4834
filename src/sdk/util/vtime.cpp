/*
 * Turns readings of the engine's clock into local days, counts since its epoch and text.
 */
#include "sdk/util/vtime.h"

#include <fmt/core.h>

using namespace std::chrono;
using engine::Calendar;

namespace sdk {

Date DateTime::LocalDate() const {
    const std::tm local = Calendar::ToLocal(instant);
    // `tm` counts years from 1900 and months from 0: 127 and 2 make March 2027.
    return year(local.tm_year + 1900) / (local.tm_mon + 1) / local.tm_mday;
}

std::int64_t VTime::CurrentTimeMillis() {
    // `floor` rounds down even before the epoch, where a cast would round towards zero.
    return floor<milliseconds>(Calendar::Now().time_since_epoch()).count();
}

std::int64_t VTime::CurrentTimeSec() {
    return floor<seconds>(Calendar::Now().time_since_epoch()).count();
}

std::string VTime::DateToString(Date date) {
    const year_month_day parts(date);
    return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(parts.year()), static_cast<unsigned>(parts.month()),
                       static_cast<unsigned>(parts.day()));
}

}  // namespace sdk
