/*
 * Asks the analytics service at a steady pace whether it is usable, until it is or the checks run
 * out. The first good answer sets the user id and starts the remote configuration.
 */
#include "ads/firebase_manager.h"

#include <utility>

#include "ads/remote_config_control.h"
#include "ads/support.h"
#include "engine/base/console.h"
#include "sdk/data/device_info_repo.h"

using namespace engine;

void FirebaseManager::Created() {
    if (ads::Claim(instance, *this)) node().KeepAcrossScenes();
}

Routine FirebaseManager::KeepChecking() {
    while (!isInitialized && time < maxTime) {
        time += 1;
        platform::analytics().Check(ads::Reply(this, &FirebaseManager::Checked));
        co_await Seconds(callRate);
    }
}

void FirebaseManager::Checked(platform::Analytics::Status status) {
    dependencyStatus = status;
    if (status != platform::Analytics::Status::Available) return console::Error("Analytics service: Unavailable");
    // The loop does not wait for an answer before the next check, so several good ones may arrive;
    // only the first goes on.
    if (std::exchange(isInitialized, true)) return;
    console::Error("Analytics service: Available");
    platform::analytics().SetUserId(VDeviceInfoRepo::DeviceId());
    RemoteConfigControl::instance->InitializeFirebase();
}
