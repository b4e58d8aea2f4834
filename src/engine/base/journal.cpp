/*
 * Passes each record to the living listeners under one mutex, which also guards their list;
 * `anyone` mirrors whether that list has entries.
 */
#include "engine/base/journal.h"

#include <atomic>
#include <mutex>
#include <nlohmann/json.hpp>
#include <vector>

namespace engine::journal {
namespace {

std::mutex mutex;
std::vector<const Listener::Receive*> receivers;
std::atomic<bool> anyone = false;

}  // namespace

void Record(std::string_view kind, std::string_view name) {
    Record(kind, name, nullptr);
}

void Record(std::string_view kind, std::string_view name, const nlohmann::json& data) {
    // Read before locking, so that without listeners a record costs one atomic load.
    if (!anyone) return;
    const std::scoped_lock lock(mutex);
    for (const Listener::Receive* receive : receivers) (*receive)(kind, name, data);
}

Listener::Listener(Receive receive) : _receive(std::move(receive)) {
    const std::scoped_lock lock(mutex);
    receivers.push_back(&_receive);
    anyone = true;
}

Listener::~Listener() {
    // Waits for a record being delivered on another thread, so `_receive` is not destroyed
    // mid-call.
    const std::scoped_lock lock(mutex);
    std::erase(receivers, &_receive);
    anyone = !receivers.empty();
}

}  // namespace engine::journal
