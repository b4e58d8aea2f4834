/*
 * Submit gates both halves on the SDK's start: the console line goes first, then a record built
 * from the same flow, item type and currency.
 */
#include "core/money/resource_report.h"

#include "engine/base/console.h"
#include "sdk/vantor_main.h"

void ResourceReport::Submit() const {
    if (!VantorMain::InitComplete()) return;
    Trace();
    Send();
}

void ResourceReport::Trace() const {
    engine::console::Error("============== {} {}", flow == FlowType::Sink ? "Sink" : "Source",
                           trace.empty() ? itemType + ' ' + currency : trace);
}

void ResourceReport::Send() const {
    VResourceLog(flow, itemType, currency, itemId, amount).Send();
}
