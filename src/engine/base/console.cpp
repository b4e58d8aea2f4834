/*
 * Passes each line to the living sinks in the order they were made, with one mutex over both the
 * list and the calls.
 */
#include "engine/base/console.h"

#include <exception>
#include <mutex>
#include <vector>

namespace engine::console {
namespace {

std::mutex mutex;
std::vector<const Sink*> sinks;

}  // namespace

void Write(Level level, std::string_view text) {
    const std::scoped_lock lock(mutex);
    for (const Sink* sink : sinks) sink->_receive(level, text);
}

void ReportFault() {
    try {
        // Throws the current exception again to learn its type, so it must be called from a
        // `catch`.
        throw;
    } catch (const std::exception& exception) {
        Write(Level::Fault, exception.what());
    } catch (...) {
        Write(Level::Fault, "An unknown exception");
    }
}

Sink::Sink(std::function<void(Level, std::string_view)> receive) : _receive(std::move(receive)) {
    const std::scoped_lock lock(mutex);
    sinks.push_back(this);
}

Sink::~Sink() {
    const std::scoped_lock lock(mutex);
    std::erase(sinks, this);
}

}  // namespace engine::console
