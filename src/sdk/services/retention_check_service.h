// Counts the calendar days since the first start, and reports the first start of each new day.
#pragma once

#include "sdk/util/vtime.h"

namespace sdk {

class RetentionCheckService {
public:
    static void Init();

    static Date FirstLoginDate();
    /// Never below 0, however the clock is set.
    static int Retention();
    /// Whether the last start was on an earlier day.
    static bool RetentionChanged();

private:
    static void Refresh();
};

}  // namespace sdk
