#include "sdk/records/funnel_log.h"

#include <algorithm>

#include "engine/base/console.h"
#include "sdk/data/data_pool.h"

using namespace sdk;

VFunnelLog::VFunnelLog(std::string name, std::string action, int step, int currentLevel)
    : BaseVantorLog("VFunnelLog"),
      funnelName(std::move(name)),
      priority(std::max(step, 0)),
      action(std::move(action)),
      currentLevel(currentLevel) {
    VDataPool& pool = VDataPool::Instance();
    const auto keyOf = [&](std::int64_t number) { return funnelName + std::to_string(number); };

    if (step != 0 && !pool.HasKey(keyOf(step - 1L))) {
        engine::console::Error("Dwh Log invalid logic : Funnel {} not created in order in this device instance",
                               funnelName);
    }
    pool.Compute<DateTime>(keyOf(step), [&](std::optional<DateTime> reached) {
        if (reached) {
            engine::console::Error(
                "Dwh Log invalid logic : This device already joined the funnel {} of the priority {}", funnelName,
                step);
        }
        return DateTime::UtcNow();
    });

    const DateTime today{std::chrono::floor<std::chrono::days>(engine::Calendar::Now()), true};
    funnelDay = VTime::DateToString(pool.GetOrSet(keyOf(0), today).LocalDate());
}

void VFunnelLog::WriteFields(FieldWriter& out) const {
    out.SortKey("funnelName", funnelName);
    out.SortKey("funnelDay", funnelDay);
    out.SortKey("priority", priority);
    out.Field("action", action);
    out.Field("currentLevel", currentLevel);
}
