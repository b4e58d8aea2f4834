/*
 * Keeps notifications in a list that is saved as JSON in the data folder. Start must come before
 * any change to the list, because it replaces the list with what the file holds. No state is
 * stored for an entry: its delivery time alone tells whether it is pending or displayed.
 */
#include "platform/desktop/desktop_notifications.h"

#include <nlohmann/json.hpp>

#include "engine/base/journal.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "platform/services.h"

namespace platform::desktop {
namespace {

using namespace engine;
using nlohmann::json;
using Notification = Notifications::Notification;

std::filesystem::path File() {
    return DataFolder::path() / "notifications.json";
}

json ToJson(const Notification& each) {
    json entry{{"title", each.title},          {"body", each.body},
               {"group", each.group},          {"time", Calendar::Format(each.deliveryTime)},
               {"small_icon", each.smallIcon}, {"large_icon", each.largeIcon}};
    // The key is left out when there is no number, and FromJson checks for it, so the absence
    // survives saving and loading.
    if (each.badgeNumber) entry["badge"] = *each.badgeNumber;
    return entry;
}

Notification FromJson(const json& entry) {
    Notification each{entry.at("title"),      entry.at("body"),
                      entry.at("group"),      Calendar::Parse(entry.at("time")).value(),
                      entry.at("small_icon"), entry.at("large_icon")};
    if (entry.contains("badge")) each.badgeNumber = entry.at("badge").get<int>();
    return each;
}

std::vector<Notification> Load() {
    std::vector<Notification> all;
    // Without a file the list is empty. A broken entry throws and the file is moved aside, but
    // entries read before it are kept: if the third of five is broken, two remain.
    try {
        for (const json& entry : json::parse(ReadFile(File()).value_or("[]"))) all.push_back(FromJson(entry));
    } catch (const std::exception&) {
        MoveAside(File());
    }
    return all;
}

}  // namespace

void DesktopNotifications::Start(const std::vector<Channel>&) {
    _started = true;
    _all = Load();
    const auto faded = Calendar::Now() - std::chrono::weeks(1);
    // This alone saves nothing, so the file keeps the old entries until the next change.
    std::erase_if(_all, [faded](const Notification& each) { return each.deliveryTime < faded; });
}

void DesktopNotifications::AskPermission() {
    journal::Record("service", "notification_permission");
}

void DesktopNotifications::Schedule(const Notification& notification) {
    if (!_started) return;
    journal::Record("notification", Calendar::Format(notification.deliveryTime), ToJson(notification));
    _all.push_back(notification);
    Changed();
}

void DesktopNotifications::CancelPending() {
    // An entry due exactly now is not pending, and DismissDisplayed takes it instead, so the two
    // never claim the same one.
    std::erase_if(_all, [](const Notification& each) { return each.deliveryTime > Calendar::Now(); });
    Changed();
}

void DesktopNotifications::DismissDisplayed() {
    std::erase_if(_all, [](const Notification& each) { return each.deliveryTime <= Calendar::Now(); });
    Changed();
}

bool DesktopNotifications::openedTheGame() const {
    return ServiceFlag("opened_from_notification");
}

void DesktopNotifications::Changed() {
    // A save already waiting will include this change too, since it reads the list only after its
    // wait. Ten calls in one frame write the file once.
    if (!_saving.running()) _saving = SaveAtEndOfFrame();
}

Task DesktopNotifications::SaveAtEndOfFrame() {
    co_await EndOfFrame();
    json entries = json::array();
    for (const Notification& each : _all) entries.push_back(ToJson(each));
    WriteFile(File(), entries.dump(2));
}

}  // namespace platform::desktop
