#include "sdk/records/retention_log.h"

using namespace sdk;

VRetentionLog::VRetentionLog(int day, Date localDate)
    : BaseVantorLog("VRetentionLog"), day(day), localDate(VTime::DateToString(localDate)) {}

void VRetentionLog::WriteFields(FieldWriter& out) const {
    out.Field("day", day);
    out.Field("localDate", localDate);
}
