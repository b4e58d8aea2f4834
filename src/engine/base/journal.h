// What the game does that leaves no trace in the scene: a sound, a haptic, a toast, a call to an outside service.
// Tests and the playtest tool listen; in the shipped game nobody does, and recording costs nothing.
// Safe from any thread.
#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace engine::journal {

void Record(std::string_view kind, std::string_view name);
void Record(std::string_view kind, std::string_view name, const nlohmann::json& data);

/// Receives every record for as long as it lives: one at a time, on the recording thread. Data may be null.
class Listener {
public:
    using Receive = std::function<void(std::string_view kind, std::string_view name, const nlohmann::json& data)>;

    explicit Listener(Receive receive);
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener();

private:
    Receive _receive;
};

}  // namespace engine::journal
