#include "sdk/records/resource_log.h"

#include <algorithm>

VResourceLog::VResourceLog(FlowType flowType, std::string itemType, std::string currency, std::string itemId,
                           std::int64_t amount, int currentLevel)
    : flowType(flowType),
      itemType(std::move(itemType)),
      currency(std::move(currency)),
      itemId(std::move(itemId)),
      amount(std::max<std::int64_t>(amount, 0)),
      currentLevel(currentLevel) {}
