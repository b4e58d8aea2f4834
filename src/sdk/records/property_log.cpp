#include "sdk/records/property_log.h"

#include <algorithm>

using namespace sdk;

VPropertyLog::VPropertyLog(std::string pName, std::string pValue, int priority, int currentLevel)
    : BaseVantorLog("VPropertyLog"),
      pName(std::move(pName)),
      pValue(std::move(pValue)),
      priority(std::max(priority, 0)),
      currentLevel(currentLevel) {}

void VPropertyLog::WriteFields(FieldWriter& out) const {
    out.SortKey("pName", pName);
    out.SortKey("pValue", pValue);
    out.Field("priority", priority);
    out.Field("currentLevel", currentLevel);
}
