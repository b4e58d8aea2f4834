// Where the console goes: to the log file, and to the terminal for what the player must know, or all with `verbose`.
#pragma once

#include <exception>
#include <mutex>
#include <optional>

#include "engine/base/console.h"
#include "engine/storage/log_file.h"

namespace app {

class Log {
public:
    explicit Log(bool verbose);

    void OpenFile(const std::filesystem::path& path);

    /// The game carries on after any fault but a missing or broken asset. This throws the first of those, which is
    /// kept from the terminal, with the faults that follow from it, so that it is said once.
    void ThrowIfAssetFailed();

private:
    void Write(engine::console::Level level, std::string_view text);

    bool _verbose;
    std::mutex _mutex;
    std::optional<engine::LogFile> _file;
    std::exception_ptr _assetError;
    engine::console::Sink _sink;
};

}  // namespace app
