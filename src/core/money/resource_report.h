// Telling the analytics SDK that money or an item has changed hands.
#pragma once

#include <string>

#include "sdk/records/resource_log.h"

struct ResourceReport {
    FlowType flow;
    std::string itemType;
    std::string currency;
    std::string itemId = "money";
    int amount = 1;
    /// What the console line says after the flow; the item type and the currency if this is empty.
    std::string trace{};

    /// The console line and the record, or neither while the SDK is still starting.
    void Submit() const;

    // The two halves, whatever the state of the SDK.
    void Trace() const;
    void Send() const;
};
