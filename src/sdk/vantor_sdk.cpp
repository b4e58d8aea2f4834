/*
 * Starts the SDK and turns the time between two clock readings into a session record.
 */
#include "sdk/vantor_sdk.h"

#include "engine/base/console.h"
#include "engine/base/time.h"
#include "sdk/records/session_log.h"
#include "sdk/vantor_main.h"

using namespace engine;

void VantorSDK::Started() {
    instance = this;
    VantorMain::Init();
}

void VantorSDK::StartPlaySession() {
    startTime = static_cast<float>(Time::now());
}

void VantorSDK::LogSessionPlay(const std::string& mode) {
    endTime = static_cast<float>(Time::now());
    // Drops the fraction: 59.9 s is reported as 59.
    const int seconds = static_cast<int>(endTime - startTime);
    console::Error("========= TIME {} {}", mode, seconds);
    VSessionLog(mode, std::chrono::seconds(seconds), 0).Send();
    // The next report counts from here, so successive ones don't overlap.
    startTime = endTime;
}
