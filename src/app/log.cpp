/*
 * Console lines reach Write through the sink, which gives each a prefix for its level, appends it
 * with the time once a file is open, and decides whether the terminal gets it too. One mutex
 * guards the file and the first asset error.
 */
#include "app/log.h"

#include <array>
#include <cstdio>

#include "engine/base/assets.h"
#include "engine/base/time.h"

namespace app {
namespace {

using engine::console::Level;

/// A fault is logged from the handler that caught it, so its exception is still the current one.
std::exception_ptr CurrentAssetError() {
    try {
        // A bare throw with nothing in flight would end the program, so the check comes first.
        if (std::current_exception()) throw;
    } catch (const engine::AssetError&) {
        return std::current_exception();
    } catch (...) {
    }
    return nullptr;
}

}  // namespace

Log::Log(bool verbose) : _verbose(verbose), _sink([this](Level level, std::string_view text) { Write(level, text); }) {}

void Log::OpenFile(const std::filesystem::path& path) {
    const std::scoped_lock lock(_mutex);
    _file.emplace(path);
}

void Log::ThrowIfAssetFailed() {
    const std::scoped_lock lock(_mutex);
    // The error is kept, so later calls throw it again.
    if (_assetError) std::rethrow_exception(_assetError);
}

void Log::Write(Level level, std::string_view text) {
    static constexpr std::array kPrefixes{"", "Warning: ", "Error: ", "", "Fault: "};
    const std::string line = fmt::format("{}{}", kPrefixes.at(static_cast<int>(level)), text);

    const std::scoped_lock lock(_mutex);
    // Kept before the terminal test below, so that the asset fault itself stays off the terminal.
    if (level == Level::Fault && !_assetError) _assetError = CurrentAssetError();
    if (_file) _file->Append(fmt::format("{} {}", engine::Calendar::Format(engine::Calendar::Now()), line));
    if (_verbose || level == Level::Alert || (level == Level::Fault && !_assetError)) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

}  // namespace app
