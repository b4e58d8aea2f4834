/*
 * Compares the local calendar day of the first login with today's, and sends a retention record on
 * the first start and on a start whose day is later than the saved one.
 */
#include "sdk/services/retention_check_service.h"

#include <algorithm>

#include "sdk/actions/action.h"
#include "sdk/data/data_pool.h"
#include "sdk/data/player_info_repo.h"
#include "sdk/records/retention_log.h"

namespace sdk {
namespace {

constexpr auto kLatestKey = "LATEST_DATE";

}  // namespace

void RetentionCheckService::Init() {
    // Has to come before the save: with the current time already stored, the key would exist and
    // the day would not have changed, so nothing would be sent.
    Refresh();
    VDataPool::Instance().Save(kLatestKey, DateTime::Now());
}

Date RetentionCheckService::FirstLoginDate() {
    return VPlayerInfoRepo::FirstLoginDate();
}

int RetentionCheckService::Retention() {
    return std::max<int>((DateTime::Now().LocalDate() - FirstLoginDate()).count(), 0);
}

bool RetentionCheckService::RetentionChanged() {
    const DateTime latest = VDataPool::Instance().GetOrDefault(kLatestKey, VPlayerInfoRepo::FirstLogInDateTime());
    return DateTime::Now().LocalDate() > latest.LocalDate();
}

void RetentionCheckService::Refresh() {
    if (VDataPool::Instance().HasKey(kLatestKey) && !RetentionChanged()) return;
    std::make_shared<WaitInit>([] { VRetentionLog(Retention(), FirstLoginDate()).Send(); })->Schedule();
}

}  // namespace sdk
