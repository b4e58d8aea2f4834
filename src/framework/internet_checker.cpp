/*
 * Polls the network and raises an event on change.
 */
#include "framework/internet_checker.h"

#include <utility>

#include "framework/device_info.h"

namespace Framework {

void InternetChecker::SetInternetStatus(bool status) {
    // The new status is stored before the event, and setting the same status twice raises nothing.
    if (std::exchange(_internetStatus, status) != status) OnStatusChanged.Raise(status);
}

Routine InternetChecker::Poll() {
    while (true) {
        SetInternetStatus(DeviceInfo::HasInternet());
        co_await RealSeconds(1);
    }
}

}  // namespace Framework
