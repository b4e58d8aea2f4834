#pragma once

#include "engine/base/ref.h"
#include "platform/analytics.h"
#include "platform/remote_values.h"

namespace platform::desktop {

/// Keeps what it hears in the journal. Its check goes by "available" in the services file.
class DesktopAnalytics final : public Analytics, public engine::Entity {
public:
    void Check(std::function<void(Status)> done) override;
    void SetUserId(const std::string& id) override;
    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override;
};

/// A fetch ends as "fetch" in the services file says, and brings what is under "remote" there.
class DesktopRemoteValues final : public RemoteValues, public engine::Entity {
public:
    void SetDefaults(Values defaults) override { _active = std::move(defaults); }
    void Fetch(std::function<void(Fetched)> done) override;
    void Activate(std::function<void()> done) override;
    double Number(const std::string& key) const override { return std::get<double>(_active.at(key)); }
    bool Flag(const std::string& key) const override { return std::get<bool>(_active.at(key)); }

private:
    Values _active;
    bool _fetched = false;
};

}  // namespace platform::desktop
