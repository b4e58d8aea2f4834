#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/time.h"
#include "platform/facility.h"

namespace platform {

/// Messages that the device shows at a set time, whether the game runs or not.
class Notifications {
public:
    struct Channel {
        std::string id, name, description;
    };

    struct Notification {
        std::string title, body, group;
        engine::Calendar::Instant deliveryTime;
        std::string smallIcon, largeIcon;
        std::optional<int> badgeNumber;
    };

    virtual ~Notifications() = default;

    /// Nothing can be scheduled before this.
    virtual void Start(const std::vector<Channel>& channels) = 0;
    virtual void AskPermission() = 0;
    virtual void Schedule(const Notification& notification) = 0;
    virtual void CancelPending() = 0;
    virtual void DismissDisplayed() = 0;
    /// Whether the player opened the game by tapping one.
    virtual bool openedTheGame() const = 0;
};

inline Notifications& notifications() {
    return Get<Notifications>();
}

}  // namespace platform
