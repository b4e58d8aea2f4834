#include "sdk/records/resource_log.h"

#include <algorithm>

using namespace sdk;

namespace {

std::string_view NameOf(FlowType type) {
    return type == FlowType::Source ? "Source" : "Sink";
}

}  // namespace

VResourceLog::VResourceLog(FlowType flowType, std::string itemType, std::string currency, std::string itemId,
                           std::int64_t amount, int currentLevel)
    : BaseVantorLog("VResourceLog"),
      flowType(flowType),
      itemType(std::move(itemType)),
      currency(std::move(currency)),
      itemId(std::move(itemId)),
      amount(std::max<std::int64_t>(amount, 0)),
      currentLevel(currentLevel) {}

void VResourceLog::WriteFields(FieldWriter& out) const {
    out.SortKey("flowType", NameOf(flowType));
    out.SortKey("itemType", itemType);
    out.SortKey("currency", currency);
    out.Field("itemId", itemId);
    out.Field("amount", amount);
    out.Field("currentLevel", currentLevel);
}
