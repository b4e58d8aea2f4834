// The game's log. Safe from any thread.
//
// An *error* is the game reporting something that it has handled. A *fault* is an exception that escaped a
// callback: the player carries on, but a test or a playtest fails.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace engine::console {

enum class Level {
    Info,
    Warning,
    Error,
    Alert,  ///< Trouble with the machine, such as a failed write. Always reaches the terminal.
    Fault,
};

void Write(Level level, std::string_view text);

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Alert(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Alert, fmt::format(format, std::forward<Args>(args)...));
}

/// Logs the exception being handled as a fault.
void ReportFault();

/// Runs a callback; an exception that leaves it becomes a fault.
template <class Callback>
void Guarded(Callback&& callback) {
    try {
        callback();
    } catch (...) {
        ReportFault();
    }
}

/// Receives every line for as long as it lives: one at a time, on the writer's thread. It must not log.
class Sink {
public:
    explicit Sink(std::function<void(Level, std::string_view)> receive);
    Sink(const Sink&) = delete;
    Sink& operator=(const Sink&) = delete;
    ~Sink();

private:
    friend void Write(Level, std::string_view);
    std::function<void(Level, std::string_view)> _receive;
};

}  // namespace engine::console
