/*
 * Gathers the journal's records and the console's lines into one queue, both through `Add`, which
 * stamps them with the time last set. `Take` empties the queue and `Count` looks only at what is
 * still in it, while the first fault is kept apart and outlives both. One mutex guards all of this
 * state.
 */
#include "playtest/event_log.h"

#include <algorithm>

namespace playtest {
namespace {

using engine::console::Level;

/// Hours of play that nobody asks about must not fill the memory.
constexpr std::size_t kMostKept = 100'000;

}  // namespace

// The listener and the sink are the last members, so they are built after the mutex and queue that
// they feed, and destroyed before them.
EventLog::EventLog()
    : _listener(std::bind_front(&EventLog::Add, this)), _sink([this](Level level, std::string_view text) {
          Add(level == Level::Fault ? "fault" : "log", text, nullptr);
      }) {}

void EventLog::SetTime(double seconds) {
    const std::scoped_lock lock(_mutex);
    _time = seconds;
}

void EventLog::Add(std::string_view kind, std::string_view name, const nlohmann::json& data) {
    const std::scoped_lock lock(_mutex);
    // Kept outside the queue, so neither `Take` nor the limit below can lose it.
    if (kind == "fault" && !_firstFault) _firstFault = name;
    if (_events.size() == kMostKept) _events.pop_front();
    _events.push_back({_time, std::string(kind), std::string(name), data});
}

nlohmann::ordered_json EventLog::Take() {
    const std::scoped_lock lock(_mutex);
    auto taken = nlohmann::ordered_json::array();
    for (const Event& event : _events) {
        taken.push_back({{"time", event.time}, {"kind", event.kind}, {"name", event.name}});
        // Console lines come with null data and so get no "data".
        if (!event.data.is_null()) taken.back()["data"] = event.data;
    }
    _events.clear();
    return taken;
}

int EventLog::Count(std::string_view kind, std::string_view name) const {
    const std::scoped_lock lock(_mutex);
    return static_cast<int>(std::ranges::count_if(_events, [&](const Event& event) {
        if (event.kind != kind) return false;
        // A fault, like a journal record, must equal the name in full.
        return name == "*" || (kind == "log" ? event.name.find(name) != std::string::npos : event.name == name);
    }));
}

std::optional<std::string> EventLog::firstFault() const {
    const std::scoped_lock lock(_mutex);
    return _firstFault;
}

}  // namespace playtest
