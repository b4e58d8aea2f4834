// Keeps the journal's records and the console's lines, from any thread, until they are taken.
#pragma once

#include <deque>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/base/console.h"
#include "engine/base/journal.h"

namespace playtest {

class EventLog {
public:
    EventLog();

    /// Stamps what is recorded from now on.
    void SetTime(double seconds);

    /// An array of objects with "time", "kind", "name" and perhaps "data".
    nlohmann::ordered_json Take();
    /// Among those not yet taken. The name "*" stands for any; a line of the log need only contain the name.
    int Count(std::string_view kind, std::string_view name) const;
    /// The text of the first fault, taken or not.
    std::optional<std::string> firstFault() const;

private:
    struct Event {
        double time;
        std::string kind;
        std::string name;
        nlohmann::json data;
    };

    void Add(std::string_view kind, std::string_view name, const nlohmann::json& data);

    mutable std::mutex _mutex;
    std::deque<Event> _events;
    double _time = 0;
    std::optional<std::string> _firstFault;
    engine::journal::Listener _listener;
    engine::console::Sink _sink;
};

}  // namespace playtest
