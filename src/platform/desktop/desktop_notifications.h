#pragma once

#include "engine/task/task.h"
#include "platform/notifications.h"

namespace platform::desktop {

/// Keeps the schedule in the data folder's notifications.json. One whose time has come counts as on display for a week.
class DesktopNotifications final : public Notifications, public engine::Entity {
public:
    void Start(const std::vector<Channel>& channels) override;
    void AskPermission() override;
    void Schedule(const Notification& notification) override;
    void CancelPending() override;
    void DismissDisplayed() override;
    bool openedTheGame() const override;

private:
    void Changed();
    engine::Task SaveAtEndOfFrame();

    std::vector<Notification> _all;
    engine::Task _saving;
    bool _started = false;
};

}  // namespace platform::desktop
